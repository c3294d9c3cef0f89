#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace UI::View::Task {

// The reward of a legacy quest line: coins or diamonds with their count on
// an oval, or the badge itself.
// Parts by name below it: "_diamondSprite", "Reward_Coin" (the coins),
// "_badgeSprite", "Oval" (the count's backdrop), "_taskRewardCount".
class TaskRewardBar : public engine::Component {
 public:
  static constexpr std::int32_t COINS = 1;
  static constexpr std::int32_t DIAMONDS = 2;
  static constexpr std::int32_t BADGE = 3;

  void SetRewardInfo(std::int32_t rewardType, std::int32_t rewardCount);

 private:
  void Bind();

  engine::Ref<engine::GameObject> _diamondSprite;
  engine::Ref<engine::GameObject> _coinSprite;
  engine::Ref<engine::Sprite> _badgeSprite;
  engine::Ref<engine::GameObject> _oval;
  engine::Ref<engine::Label> _taskRewardCount;
  bool bound = false;
};

}  // namespace UI::View::Task
