/*
 * Runs two intro cards that share their button wiring, their way into the leaderboard and their
 * closing tweens through the helpers at the top. Only the event card shows a timer, filled when
 * the window opens and again on its updates. Enter opens the leaderboard and closes the card at
 * once, while Close lets the tweens run first.
 */
#include "social/EnterRankView.h"

#include <cstdio>

#include "board/GameStateManager.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/LevelManager.h"
#include "social/EventManager.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"

namespace {

using Varkel::WindowID;

// Both intro cards: the taps, the finished sprite hidden on event boards.
template <typename View>
void WireButtons(View& view) {
  // The taps reach the card through this reference and test it, since a card may be gone when its
  // handler runs.
  engine::Ref<View> self(&view);
  SocialUi::OnTap(view.GetObject("EnterButton"), [self] {
    if (View* card = self.Get()) card->EnterRank();
  });
  SocialUi::OnTap(view.GetObject("CloseBt"), [self] {
    if (View* card = self.Get()) card->OnclickClose();
  });
  if (LevelManager::Instance().IsEventScene()) SocialUi::SetActive(view.GetObject("FinishSpr"), false);
}

void OpenLeaderboard() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnShowWindow(WindowID::WindowID_RankView);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_EnterRankView);
}

// Plays the card's close tweens forward and closes the window once the
// scale has run (at once without one).
void PlayAwayAndClose(const WindowBase& view) {
  engine::GameObject* content = view.GetObject("Content");
  auto* scale = content != nullptr ? content->GetComponent<engine::TweenScale>() : nullptr;
  auto* position = content != nullptr ? content->GetComponent<engine::TweenPosition>() : nullptr;
  if (position != nullptr) position->PlayForward();
  // The closing hangs on the end of the scale tween, so without that tween nothing else would end
  // the window, even if a position tween has just started.
  if (scale == nullptr) {
    GameUIUtils::OnCloseWindow(WindowID::WindowID_EnterRankView);
    return;
  }
  (void)scale->AddOnFinished([] { GameUIUtils::OnCloseWindow(WindowID::WindowID_EnterRankView); }, true);
  scale->PlayForward();
}

}  // namespace

std::string EnterRankView::FormatTimeLeft(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  // Hours are not wrapped: 90061 seconds give "25:01:01". The largest 64-bit value needs 16 digits
  // for the hours, 23 bytes with the terminator, so the buffer holds any result.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

void EnterRankView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  ResourcePool& pool = ResourcePool::Instance();
  SocialUi::ShowPopUpBackground(GetObject(MASK));
  for (const char* name : {"CardBg", "GoldBg", "TimeBg"}) {
    engine::GameObject* object = GetObject(name);
    if (auto* sprite = object != nullptr ? object->GetComponent<engine::Sprite>() : nullptr) pool.SetAtlas(*sprite);
  }
  WireButtons(*this);
  UpdateRankTime();
}

void EnterRankView::UpdateRankTime() {
  // The scene picks the board, not the context data, which this window ignores.
  const RankType type = LevelManager::Instance().IsEventScene() ? RankType::Timed : RankType::Permanent;
  const auto event = EventManager::Instance().GetCurrentEventModel(type);
  // Stays at -1 when no event is running, which FormatTimeLeft shows as "00:00:00".
  std::int64_t left = -1;
  if (event && event->CurrentStatus() == EventStatus::OnGoing) {
    left = event->DeadlineTimestamp - GameStateManager::Instance().CurrentUTCTimeSeconds();
  }
  SocialUi::SetText(GetObject("TimeLabel"), FormatTimeLeft(left));
}

void EnterRankView::EnterRank() { OpenLeaderboard(); }

void EnterRankView::OnclickClose() {
  CloseWindow();
  SoundManager::Instance().PlayBackClip();
}

void EnterRankView::CloseWindow() { PlayAwayAndClose(*this); }

namespace UI::View::EarningsRank {

void EnterEarningsRankView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) { WireButtons(*this); }

void EnterEarningsRankView::EnterRank() { OpenLeaderboard(); }

void EnterEarningsRankView::OnclickClose() {
  CloseWindow();
  SoundManager::Instance().PlayBackClip();
}

void EnterEarningsRankView::CloseWindow() { PlayAwayAndClose(*this); }

}  // namespace UI::View::EarningsRank
