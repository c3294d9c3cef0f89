#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

namespace UI::View::DIamondShopView {

// A countdown on the label of its own object: the time left until EndTime
// as "HH:MM:SS" of the day's part (whole days are not shown), refreshed on
// the device's UTC clock about once a second, with a call per tick and one
// at the end. Times are UTC milliseconds since the epoch.
class CountdownText : public engine::Component {
 public:
  using Span = std::chrono::milliseconds;

  std::function<void()> DoWhenCountFinish;
  std::function<void(Span remaining)> DoCountdown;

  std::int64_t EndTime() const { return _endTime; }
  void SetEndTime(std::int64_t utcMilliseconds);
  Span GetRemainTime() const { return _coolDownRemainTime; }
  void SetCoolDownLabel();
  // The hours (0 to 23), minutes and seconds parts, two digits each.
  static std::string GetTimeFormat(Span span);

 protected:
  void Awake() override;
  void Start() override { SetCoolDownLabel(); }
  void Update() override;

 private:
  std::int64_t _endTime = 0;
  engine::Ref<engine::Label> _cooldownLabel;
  Span _coolDownRemainTime{0};
  bool _countFinish = false;
  std::int64_t _lastTime = 0;
};

}  // namespace UI::View::DIamondShopView
