/*
 * Shows a quest's reward by switching parts of one widget on and off. SetRewardInfo looks the
 * parts up on first use through Bind, then sets the visibility of all five for a known type, so a
 * reused bar keeps nothing from its last reward.
 */
#include "quests/TaskRewardBar.h"

#include <string>

#include "ui/WidgetParts.h"

namespace UI::View::Task {

void TaskRewardBar::Bind() {
  if (bound) return;
  bound = true;
  engine::Transform& root = transform();
  _diamondSprite = widgets::Object(root, "_diamondSprite");
  _coinSprite = widgets::Object(root, "Reward_Coin");
  _badgeSprite = widgets::Part<engine::Sprite>(root, "_badgeSprite");
  _oval = widgets::Object(root, "Oval");
  _taskRewardCount = widgets::Part<engine::Label>(root, "_taskRewardCount");
}

// For a badge, rewardCount is not an amount but picks the sprite: 4 gives "badge4". For coins or
// diamonds, 4 gives "x4".
void TaskRewardBar::SetRewardInfo(std::int32_t rewardType, std::int32_t rewardCount) {
  Bind();
  if (rewardType == BADGE) {
    widgets::Show(_diamondSprite, false);
    widgets::Show(_coinSprite, false);
    widgets::Show(_badgeSprite, true);
    if (engine::Sprite* badge = _badgeSprite.Get()) badge->SetSpriteName("badge" + std::to_string(rewardCount));
    widgets::Show(_oval, false);
    widgets::Show(_taskRewardCount, false);
    return;
  }
  // An unknown type leaves the bar as it was.
  if (rewardType != DIAMONDS && rewardType != COINS) return;
  widgets::Show(_diamondSprite, rewardType == DIAMONDS);
  widgets::Show(_coinSprite, rewardType == COINS);
  widgets::Show(_badgeSprite, false);
  widgets::Show(_oval, true);
  widgets::Show(_taskRewardCount, true);
  if (engine::Label* count = _taskRewardCount.Get()) count->SetText("x" + std::to_string(rewardCount));
}

}  // namespace UI::View::Task
