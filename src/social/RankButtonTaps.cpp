/*
 * Turns the held leaderboard into rank text and a tap into the right window. It keeps no state:
 * the caller passes in whether the intro card was shown and records the first show through the
 * callback.
 */
#include "social/RankButtonTaps.h"

#include "online/EventLogger.h"
#include "social/EventManager.h"
#include "social/RankView.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"

namespace rank_button {

using Varkel::WindowID;

std::string RankText(RankType type) {
  const auto board = EventManager::Instance().GetLeaderboardModel(type);
  if (board && board->UserRank > 0) return std::to_string(board->UserRank);
  return RankView::NONE_RANK;
}

void ShowRank(engine::GameObject* label, RankType type) { SocialUi::SetText(label, RankText(type)); }

void OpenBoard(bool showedEnterView, const std::function<void()>& onFirstShow) {
  SoundManager::Instance().PlayButtonClip();
  if (showedEnterView) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_RankView);
  } else {
    GameUIUtils::OnShowWindow(WindowID::WindowID_EnterRankView);
    // The callback must hold a target, since calling an empty std::function throws
    // std::bad_function_call. It runs after the request to open the card.
    onFirstShow();
  }
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_SettingView)) GameUIUtils::OnCloseWindow(WindowID::WindowID_SettingView);
  EventLogger::LogEventByScene("click_leaderboard_enter", "action", "click");
}

}  // namespace rank_button
