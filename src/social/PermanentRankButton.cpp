/*
 * Keeps the permanent board's button in step with flags saved in CommonDataManager and with
 * notifications. OnItemStart may set the flag that lets the button show, wires the tap and does
 * the first refresh; after that HandleNoti repeats the refresh that fits the message. The glow is
 * worked out again from the saved flags on each update, so nothing about it is held here.
 */
#include "social/PermanentRankButton.h"

#include <any>
#include <string>

#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/UnlockedTipView.h"
#include "social/GameEventHelper.h"
#include "social/RankButtonTaps.h"
#include "social/SocialUi.h"
#include "ui/NotifyConst.h"

engine::GameObject* PermanentRankButton::Part(const char* name) const { return SocialUi::FindObject(transform(), name); }

void PermanentRankButton::OnItemStart() {
  SocialUi::SetActive(Part("_RankButton"), false);
  rankType = RankType::Permanent;
  CommonDataManager& data = CommonDataManager::Instance();
  // This has to come before UpdateRankButton below, which leaves the button hidden while the flag
  // is unset. Reaching the level is enough: with an unlock level of 10, level 10 passes.
  if (data.MaxPlaneLevelInMainScene() >= GameEventHelper::Instance().LevelUnlockMainRank()) data.SetHasShowRankTip(true);
  gameObject().SetActive(LevelManager::Instance().IsMainScene());
  engine::Ref<PermanentRankButton> self(this);
  SocialUi::OnTap(Part("_RankButton"), [self] {
    // The Ref is asked again at tap time, so a tap that outlives the button does nothing.
    if (PermanentRankButton* button = self.Get()) button->OnClickRank();
  });
  UpdateRankButton();
  UpdateRankLabel();
}

void PermanentRankButton::UpdateRankButton() {
  if (!CommonDataManager::Instance().HasShowRankTip()) return;
  SocialUi::SetActive(Part("_RankButton"), true);
  UpdateEffectState();
}

void PermanentRankButton::UpdateRankLabel() { rank_button::ShowRank(Part("_RankLabel"), rankType); }

void PermanentRankButton::UpdateEffectState() {
  const CommonDataManager& data = CommonDataManager::Instance();
  SocialUi::SetActive(Part("_Effect"), data.HasShowRankTip() && !data.ShowedEnterPermanentRankView());
}

std::vector<std::uint32_t>& PermanentRankButton::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_EVENT_STATUS_CHANGED);
  notifyList.push_back(NotifyConst::CMD_LEADERBOARD_UPDATE);
  notifyList.push_back(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW);
  return notifyList;
}

void PermanentRankButton::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_LEADERBOARD_UPDATE:
      UpdateRankLabel();
      break;
    case NotifyConst::CMD_EVENT_STATUS_CHANGED:
      UpdateRankButton();
      break;
    case NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW: {
      // The pointer form of any_cast gives null for another type instead of throwing, and an empty
      // param list is caught first, so such messages are ignored.
      const auto* type = notification.param.empty() ? nullptr : std::any_cast<std::string>(&notification.param.front());
      if (type != nullptr && *type == UnlockedTipView::UNLOCK_RANK) UpdateRankButton();
      break;
    }
    default:
      break;
  }
}

void PermanentRankButton::OnClickRank() {
  engine::Ref<PermanentRankButton> self(this);
  rank_button::OpenBoard(CommonDataManager::Instance().ShowedEnterPermanentRankView(), [self] {
    // The flag is saved before the Ref is checked: the first show is recorded even if the button
    // is gone, and UpdateEffectState then reads the new value and turns the glow off.
    CommonDataManager::Instance().SetShowedEnterPermanentRankView(true);
    if (PermanentRankButton* button = self.Get()) button->UpdateEffectState();
  });
}
