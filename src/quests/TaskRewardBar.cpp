#include "quests/TaskRewardBar.h"

#include <string>

#include "progression/HudItemParts.h"

namespace UI::View::Task {

void TaskRewardBar::Bind() {
  if (bound) return;
  bound = true;
  engine::Transform& root = transform();
  _diamondSprite = hud::Object(root, "_diamondSprite");
  _coinSprite = hud::Object(root, "Reward_Coin");
  _badgeSprite = hud::Part<engine::Sprite>(root, "_badgeSprite");
  _oval = hud::Object(root, "Oval");
  _taskRewardCount = hud::Part<engine::Label>(root, "_taskRewardCount");
}

void TaskRewardBar::SetRewardInfo(std::int32_t rewardType, std::int32_t rewardCount) {
  Bind();
  if (rewardType == BADGE) {
    hud::Show(_diamondSprite, false);
    hud::Show(_coinSprite, false);
    hud::Show(_badgeSprite, true);
    if (engine::Sprite* badge = _badgeSprite.Get()) badge->SetSpriteName("badge" + std::to_string(rewardCount));
    hud::Show(_oval, false);
    hud::Show(_taskRewardCount, false);
    return;
  }
  if (rewardType != DIAMONDS && rewardType != COINS) return;
  hud::Show(_diamondSprite, rewardType == DIAMONDS);
  hud::Show(_coinSprite, rewardType == COINS);
  hud::Show(_badgeSprite, false);
  hud::Show(_oval, true);
  hud::Show(_taskRewardCount, true);
  if (engine::Label* count = _taskRewardCount.Get()) count->SetText("x" + std::to_string(rewardCount));
}

}  // namespace UI::View::Task
