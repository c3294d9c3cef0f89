/*
 * Presents one unlocked feature and, on closing, sends its picture flying to that feature's end
 * marker. InitWindow picks the content by the type text, and ShowContent keeps the picture and its
 * glow in _AnimaObject and _Effect for the way out. Control then passes from OnCloseView through
 * OnFlightFinished to CloseLater, so the save flag, the tutorial checks and the message to the
 * main screen come after the landing and before the window closes. _EndPos must be set before the
 * flight starts, since the burst and the position tween both read it.
 */
#include "progression/UnlockedTipView.h"

#include <stdexcept>
#include <utility>

#include "board/GameStateManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "foundation/save/CommonDataManager.h"
#include "online/AppsFlyerLogger.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "social/EventManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/UILocalize.h"

namespace {

constexpr const char* kMask = "Mask";
constexpr const char* kCaption = "LabelScale";
constexpr const char* kCloseButton = "CloseBtn";
constexpr const char* kEndParticle = "EndParticle";

// The end marker of each type.
constexpr std::pair<const char*, const char*> kEndMarkers[] = {
    {UnlockedTipView::UNLOCK_EVENT, "EventEndPos"},     {UnlockedTipView::UNLOCK_RANK, "RankEndPos"},
    {UnlockedTipView::UNLOCK_QUESTS, "QuestEndPos"},    {UnlockedTipView::UNLOCK_BOOSTS, "BoostsEndPos"},
    {UnlockedTipView::UNLOCK_SPIN, "SpinEndPos"},       {UnlockedTipView::UNLOCK_BOOSTER, "BoosterEndPos"},
    {UnlockedTipView::UNLOCK_CLUB, "ClubEndPos"}};

}  // namespace

void UnlockedTipView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  unlockedTipContentData = std::dynamic_pointer_cast<UI::View::Event::UnlockedTipContentData>(contextData);
  // The cast gives null for a missing record and also for a record of another type, so both throw.
  // The later methods use the record without a check and rely on this.
  if (!unlockedTipContentData) throw std::invalid_argument("unlockedTipContentData can not be null");
  engine::Ref<UnlockedTipView> self(this);
  // The close button and the mask share one handler; one that the template lacks is skipped.
  for (const char* name : {kCloseButton, kMask}) {
    engine::GameObject* object = GetObject(name);
    auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) continue;
    (void)button->OnClicked().Add([self](engine::GameObject&) {
      if (UnlockedTipView* view = self.Get()) view->OnCloseView();
    });
  }
  const std::string& type = unlockedTipContentData->UnlockType;
  if (engine::GameObject* caption = GetObject(kCaption)) {
    UILocalize* localize = caption->GetComponent<UILocalize>();
    if (localize == nullptr) localize = caption->AddComponent<UILocalize>();
    // The localiser gets the same key as the text set below, so that it does not put a different
    // text over the caption.
    localize->key = type;
    if (auto* label = caption->GetComponent<engine::Label>()) label->SetText(engine::Localization::Get(type));
  }

  // The type is a std::string, so these comparisons go by content and not by pointer; a text built
  // elsewhere matches as long as its letters do.
  if (type == UNLOCK_EVENT) {
    QoBehaviorEventHelper::TrackOpenViews("show_event_begin");
    switch (EventManager::Instance().ShowTimedEventType()) {
      case TimedEventType::Revolution:
        ShowContent("RevolutionEvent", "RevoEventEffect");
        break;
      case TimedEventType::War:
        EventLogger::LogEventByScene("show_war", "value", "show");
        ShowContent("WarEvent", "WarEventEffect");
        break;
      case TimedEventType::Space:
        EventLogger::LogEventByScene("show_space", "value", "show");
        ShowContent("ContentEvent", "EventEffect");
        break;
      default:
        break;
    }
  } else if (type == UNLOCK_RANK) {
    ShowContent("ContentRank", "RankEffect");
    // The rank tip has its target ready while it is still open, so EndPos() can be read early. For
    // the other types the lookup happens in OnCloseView, which repeats it for this one too.
    EndPosOfType();
    AppsFlyerLogger::TrackEvent("unlock_leaderboard", "action", "1");
  } else if (type == UNLOCK_QUESTS) {
    ShowContent("ContentQuests", "QuestEffect");
    EventLogger::LogEventByScene("newest_lose_funnel", "action", "unlock_quests");
  } else if (type == UNLOCK_SPIN) {
    ShowContent("ContentSpin", "SpinEffect");
    EventLogger::LogEventByScene("newest_lose_funnel", "action", "unlock_spin");
  } else if (type == UNLOCK_BOOSTS) {
    ShowContent("ContentBoosts", "BoostEffect");
  } else if (type == UNLOCK_BOOSTER) {
    ShowContent("ContentBooster", "BoosterEffect");
  } else if (type == UNLOCK_CLUB) {
    ShowContent("ContentClub", "ClubEffect");
  }
}

void UnlockedTipView::ShowContent(const char* content, const char* effect) {
  engine::GameObject* picture = GetObject(content);
  // Without the picture the glow stays off too and _AnimaObject remains empty, which makes
  // OnCloseView skip the flight.
  if (picture == nullptr) return;
  picture->SetActive(true);
  _AnimaObject = picture;
  _Effect = GetObject(effect);
  if (engine::GameObject* glow = _Effect.Get()) glow->SetActive(true);
}

void UnlockedTipView::Hide(const char* name) {
  if (engine::GameObject* object = GetObject(name)) object->SetActive(false);
}

// The result tells whether the type is in the table, not whether its marker was found: a known
// type without a marker object leaves _EndPos as it was. "unlock_spin" matches the fifth pair and
// takes the position of "SpinEndPos".
bool UnlockedTipView::EndPosOfType() {
  const std::string& type = unlockedTipContentData->UnlockType;
  for (const auto& [known, marker] : kEndMarkers) {
    if (type != known) continue;
    if (engine::GameObject* end = GetObject(marker)) _EndPos = end->transform().LocalPosition();
    return true;
  }
  return false;
}

void UnlockedTipView::OnCloseView() {
  // Button and mask both lead here, and a second tap would start another flight and, at its end,
  // another round of notifications. The flag is not reset, so a view closes once.
  if (closing) return;
  closing = true;
  EndPosOfType();
  SoundManager::Instance().PlayBackClip();
  engine::GameObject* picture = _AnimaObject.Get();
  if (picture == nullptr) {
    GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_UnlockedTipView);
    return;
  }
  // The mask, glow, caption and button go first, which leaves the picture alone on its flight.
  Hide(kMask);
  if (engine::GameObject* glow = _Effect.Get()) glow->SetActive(false);
  Hide(kCaption);
  Hide(kCloseButton);
  // The burst is placed before the flight, so the landing just has to play it.
  if (engine::GameObject* burst = GetObject(kEndParticle)) burst->transform().SetLocalPosition(_EndPos);
  // Makes the shrink start from full size, whatever scale the picture had.
  picture->transform().SetLocalScale({1.0f, 1.0f});
  // Shrink and flight take the same FLY_SECONDS, so the finish of one stands for both and a single
  // callback is enough.
  engine::TweenScale* shrink = engine::TweenScale::Begin(*picture, FLY_SECONDS, {0.0f, 0.0f});
  (void)engine::TweenPosition::Begin(*picture, FLY_SECONDS, _EndPos);
  engine::Ref<UnlockedTipView> self(this);
  (void)shrink->AddOnFinished(
      [self] {
        if (UnlockedTipView* view = self.Get()) view->OnFlightFinished();
      },
      true);
}

void UnlockedTipView::OnFlightFinished() {
  if (engine::GameObject* burst = GetObject(kEndParticle)) {
    if (auto* effect = burst->GetComponent<engine::ParticleSystem>()) effect->Play();
  }
  (void)StartRoutine(CloseLater());
}

engine::Routine UnlockedTipView::CloseLater() {
  const std::string type = unlockedTipContentData->UnlockType;
  if (type == UNLOCK_RANK) {
    CommonDataManager::Instance().SetHasShowRankTip(true);
    GuideManager_S::Instance().CheckGuideEnter(static_cast<int>(_GuideID::ClickRankBtn_1), true);
  } else if (type == UNLOCK_QUESTS && GameStateManager::Instance().UseNewQuestAndUpgradeVersion()) {
    GuideManager_S::Instance().CheckGuideEnter(static_cast<int>(_GuideID::MedalIntro_1), true);
  }
  // Sent before the wait, so the main screen can react while the burst is still playing. From the
  // tap it comes after about 0.4 s and the window closes after about 1.6 s.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW,
                                                              std::vector<std::any>{type});
  co_await engine::WaitForSeconds{CLOSE_DELAY};
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_UnlockedTipView);
}

void UnlockedTipView::OnDestroyWindow() {
  // Carries no type, unlike the message in CloseLater, and is also sent when the tip closed
  // without a flight.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLOSE_EVENT_TIP_VIEW);
}
