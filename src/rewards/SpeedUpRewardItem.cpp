/*
 * Drives one milestone chest from the state kept by the board's speed-up timer. The item stores
 * only its level and its collider and looks the milestone up again on each refresh or tap, so the
 * timer stays the one owner of what is reached and claimed. A notification refreshes the chest
 * when a milestone is reached, and a claim refreshes it directly.
 */
#include "rewards/SpeedUpRewardItem.h"

#include "foundation/BigNumber.h"
#include "board/MakeUpTimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Props.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

namespace {

// The result points into the timer's own list, so use it at once and do not keep it. It is null
// without a timer or when the list is too short for the level.
const SpeedUpRewardModel* Milestone(SpeedUpRewardLevel level) {
  ::MakeUpTimeManager* timer = InstanceManager::Instance().MakeUpTimeManager();
  if (timer == nullptr) return nullptr;
  const auto& list = timer->SpeedUpRewardList();
  // Level 1 maps to index 0. A level of 0 would become -1, wrap to a huge unsigned index and fail
  // the bounds check below.
  const auto index = static_cast<std::size_t>(static_cast<int>(level) - 1);
  return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

void SpeedUpRewardItem::ReadProperties(const engine::Json& props) {
  int level = static_cast<int>(_RewardLevel);
  // A value outside 1 to 3 is ignored and the level set before stays.
  if (engine::props::Read(props, "_RewardLevel", level) && level >= 1 && level <= 3) {
    _RewardLevel = static_cast<SpeedUpRewardLevel>(level);
  }
}

engine::GameObject* SpeedUpRewardItem::Part(const char* name) const {
  engine::Transform* found = const_cast<SpeedUpRewardItem*>(this)->transform().FindDeep(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

void SpeedUpRewardItem::OnItemStart() {
  if (engine::GameObject* chest = Part("_GetRewardBtn")) {
    // The collider must be stored before UpdateRewardItemState runs below, which switches it on or
    // off through this reference.
    _RewardBtnCollider = engine::Ref<engine::Collider>(chest->GetComponent<engine::Collider>());
    widgets::OnTap(engine::Ref<engine::GameObject>(chest), *this, &SpeedUpRewardItem::GetReward);
  }
  widgets::SceneAtlas(transform(), "_SprList");
  UpdateRewardItemState();
  UpdateMoneyLabel();
}

std::vector<std::uint32_t>& SpeedUpRewardItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_SPEED_UP_REACH_REWARD);
  return notifyList;
}

void SpeedUpRewardItem::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_SPEED_UP_REACH_REWARD) UpdateRewardItemState();
}

void SpeedUpRewardItem::UpdateRewardItemState() {
  const SpeedUpRewardModel* milestone = Milestone(_RewardLevel);
  if (milestone == nullptr) return;
  engine::GameObject* chest = Part("_GetRewardBtn");
  engine::GameObject* glow = Part("_ReachRewardPartical");
  if (milestone->ReachReward && milestone->GetReward) {
    // The glow marks a chest waiting to be claimed; a claimed one leaves none
    // behind where the chest was.
    if (glow != nullptr) glow->SetActive(false);
    if (chest != nullptr) chest->SetActive(false);
    if (engine::GameObject* background = Part("_RewardBG")) background->SetActive(false);
    return;
  }
  if (glow != nullptr) glow->SetActive(milestone->ReachReward);
  if (engine::Collider* collider = _RewardBtnCollider.Get()) collider->SetEnabled(milestone->ReachReward);
}

void SpeedUpRewardItem::UpdateMoneyLabel() {
  ::MakeUpTimeManager* timer = InstanceManager::Instance().MakeUpTimeManager();
  engine::GameObject* labelObject = Part("_MoneyLabel");
  if (timer == nullptr || labelObject == nullptr) return;
  auto* label = labelObject->GetComponent<engine::Label>();
  if (label == nullptr) return;
  try {
    // An out_of_range from the lookup is logged and the label keeps its text, so the chest itself
    // stays usable.
    BigNumber coins = timer->GetCurRewardMoney(_RewardLevel);
    label->SetText(coins.ToString());
  } catch (const std::out_of_range& error) {
    engine::Log::Error(std::string("A speed-up chest has no coins to show: ") + error.what());
  }
}

void SpeedUpRewardItem::GetReward() {
  const SpeedUpRewardModel* milestone = Milestone(_RewardLevel);
  // The collider is off until then; a tap let through anyway pays nothing.
  if (milestone == nullptr || !milestone->ReachReward || milestone->GetReward) return;
  SoundManager::Instance().PlayButtonClip();
  // The timer needs no null check here: a milestone was found above, which is possible only with a
  // timer.
  InstanceManager::Instance().MakeUpTimeManager()->GetReward(_RewardLevel);
  // The chest listens only for reached milestones, so it has to hide itself after a claim.
  UpdateRewardItemState();
}
