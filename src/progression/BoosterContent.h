#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/ItemViewBase.h"

// The booster button of the older generation, on the main board past plane
// level 15; it pops in when the booster tip closes, and its dot tells that
// a booster can be bought. A tap opens the booster window.
class BoosterContent : public ItemViewBase {
 public:
  static constexpr int BOOSTER_LEVEL = 15;

  void OnClickBooster();

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void UpdateVisibility();
  void UpdateDot();

  engine::Ref<engine::GameObject> _BoosterScale;
  engine::Ref<engine::GameObject> _BoosterBtn;
  engine::Ref<engine::GameObject> _BoosterNewMsg;
};
