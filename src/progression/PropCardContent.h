#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "ui/ItemViewBase.h"

// The supplies button of the newer generation (shown once the supplies are
// unlocked): its dot tells that a card can be levelled up; it shows "free"
// while the daily free box waits, else the time to the next free boxes, as
// hours and minutes right after a refresh and with seconds from the next
// second of game time on. A tap opens the supplies window, on its card page
// when a card can be levelled up and no free box waits.
class PropCardContent : public ItemViewBase {
 public:
  static constexpr double TIME_INTERVAL = 1.0;

  void OnClickPropCard();
  bool IsCanLevelUpCard() const { return isCanLevelUpCard; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void Update() override;

 private:
  void UpdateDot();
  void UpdateIcon();

  engine::Ref<engine::GameObject> _PropCardBtn;
  engine::Ref<engine::GameObject> _PropCardNewMsg;
  engine::Ref<engine::Label> _CountDownLabel;
  engine::Ref<engine::GameObject> _FreeLabel;
  engine::Ref<engine::GameObject> _CommonEffect;
  double currentTime = 0.0;
  std::int64_t countDown = 0;
  bool isFreeBox = false;
  bool isCanLevelUpCard = false;
  bool started = false;
};
