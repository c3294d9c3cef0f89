/*
 * Drives the timed board's button: its visibility, rank text, countdown and glow. OnItemStart
 * wires the tap and makes a first guess from the scene; from then on Update compares the event's
 * deadline with the clock and switches the button on or off. The methods share canShowRankView,
 * which the start, Update and HideRankButton write and the drawing methods read. Notifications
 * only redraw from that state, and a tap opens the board through rank_button::OpenBoard.
 */
#include "social/TimelyRankButton.h"

#include "board/GameStateManager.h"
#include "foundation/TimeFormatUtil.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "social/EventManager.h"
#include "social/GameEventHelper.h"
#include "social/RankButtonTaps.h"
#include "social/SocialUi.h"
#include "ui/NotifyConst.h"

engine::GameObject* TimelyRankButton::Part(const char* name) const { return SocialUi::FindObject(transform(), name); }

void TimelyRankButton::OnItemStart() {
  rankType = RankType::Timed;
  // Only a starting value: the next Update corrects it if no timed event is running.
  canShowRankView = LevelManager::Instance().IsEventScene();
  gameObject().SetActive(canShowRankView);
  // The tap handler holds a Ref and tests it, so a tap after the button is gone does nothing.
  engine::Ref<TimelyRankButton> self(this);
  SocialUi::OnTap(Part("_RankButton"), [self] {
    if (TimelyRankButton* button = self.Get()) button->OnClickRank();
  });
  UpdateRankButton();
  UpdateRankLabel();
  started = true;
}

void TimelyRankButton::UpdateRankButton() {
  SocialUi::SetActive(Part("_RankButton"), canShowRankView);
  UpdateEffectState();
}

void TimelyRankButton::UpdateRankLabel() { rank_button::ShowRank(Part("_RankLabel"), rankType); }

void TimelyRankButton::UpdateEffectState() {
  // The glow needs both a visible button and a player whose first entry to the timed board is not
  // yet saved.
  SocialUi::SetActive(Part("_Effect"), canShowRankView && !CommonDataManager::Instance().ShowedEnterTimedRankView());
}

void TimelyRankButton::HideRankButton() {
  canShowRankView = false;
  SocialUi::SetActive(Part("_RankButton"), false);
  UpdateEffectState();
}

void TimelyRankButton::Update() {
  // Until OnItemStart has finished, Update must not touch the visibility it sets up.
  if (!started) return;
  EventManager& events = EventManager::Instance();
  engine::GameObject* time = Part("_RankTime");
  // An item without the "_RankTime" object is treated like one without a running event, so its
  // button gets hidden.
  if (GameEventHelper::Instance().IsShouldEnterEvent(RankType::Timed) && events.IsRankOngoing(RankType::Timed) &&
      time != nullptr) {
    const auto event = events.GetCurrentEventModel(RankType::Timed);
    const std::int64_t left = event->DeadlineTimestamp - GameStateManager::Instance().CurrentUTCTimeSeconds();
    // The deadline counts as over at zero: with a deadline of 1000, time 940 shows 60 seconds,
    // while time 1000 falls through and hides the button even if the event is still reported as
    // ongoing.
    if (left > 0) {
      // The objects are switched only when the state changes; the time text is written on every
      // pass.
      if (!canShowRankView) {
        canShowRankView = true;
        UpdateRankButton();
      }
      SocialUi::SetText(time, TimeFormatUtil::GetHour2SecondStr(static_cast<double>(left)));
      return;
    }
  }
  if (canShowRankView) HideRankButton();
}

std::vector<std::uint32_t>& TimelyRankButton::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_EVENT_STATUS_CHANGED);
  notifyList.push_back(NotifyConst::CMD_LEADERBOARD_UPDATE);
  return notifyList;
}

void TimelyRankButton::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_LEADERBOARD_UPDATE) {
    UpdateRankLabel();
  } else if (notification.name == NotifyConst::CMD_EVENT_STATUS_CHANGED) {
    // This reapplies the current state; whether the event still runs is decided in Update.
    UpdateRankButton();
  }
}

void TimelyRankButton::OnClickRank() {
  engine::Ref<TimelyRankButton> self(this);
  rank_button::OpenBoard(CommonDataManager::Instance().ShowedEnterTimedRankView(), [self] {
    // The flag is saved even when the button no longer exists; only the glow needs a live button.
    CommonDataManager::Instance().SetShowedEnterTimedRankView(true);
    if (TimelyRankButton* button = self.Get()) button->UpdateEffectState();
  });
}
