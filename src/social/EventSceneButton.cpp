/*
 * Shows the entry button that fits the running timed event and switches to that event's scene on a
 * tap. OnItemStart wires the taps and sets the first look; after that Update polls the event
 * manager, opens the button while time is left and hides it when the event stops. Two cached flags
 * gate this polling: UpdateCanEnterTimeTypeEvent must run again whenever the tip or the player's
 * access may have changed, which the two notifications trigger.
 */
#include "social/EventSceneButton.h"

#include <string>

#include "board/SceneSwitch.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenScale.h"
#include "foundation/TimeFormatUtil.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "progression/UnlockedTipView.h"
#include "social/EventManager.h"
#include "social/GameEventHelper.h"
#include "social/SocialUi.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

engine::GameObject* EventSceneButton::Part(const char* name) const { return SocialUi::FindObject(transform(), name); }

void EventSceneButton::OnItemStart() {
  if (LevelManager::Instance().IsEventScene()) {
    // Returning before started is set keeps Update idle on an object that is about to go.
    engine::Destroy(gameObject());
    return;
  }
  // The tap handlers hold a reference that is checked on each tap instead of a bare this, so a tap
  // after the button is gone does nothing.
  engine::Ref<EventSceneButton> self(this);
  SocialUi::OnTap(Part("_SpaceEventBtn"), [self] {
    if (EventSceneButton* button = self.Get()) button->OnClickSpaceEventBtn();
  });
  SocialUi::OnTap(Part("_WarEventBtn"), [self] {
    if (EventSceneButton* button = self.Get()) button->OnClickWarEventBtn();
  });
  SocialUi::OnTap(Part("_RevoEventBtn"), [self] {
    if (EventSceneButton* button = self.Get()) button->OnClickRevolutionEventBtn();
  });
  // Starting the clock here puts the first read of the time left a full TIME_INDERV later; until
  // then countDown is 0 and Update does not open the button.
  currentTime = engine::Time::ScaledTime();
  UpdateCanEnterTimeTypeEvent();
  UpdateEventBtnState();
  started = true;
}

void EventSceneButton::UpdateCanEnterTimeTypeEvent() {
  closeEvetnTipView = CommonDataManager::Instance().HasShowEventTipView();
  shouldShowEventBtn = GameEventHelper::Instance().IsShouldEnterEvent(RankType::Timed);
}

void EventSceneButton::UpdateEventBtnState() {
  const TimedEventType type = EventManager::Instance().ShowTimedEventType();
  // Reads the saved flag directly, not the cached closeEvetnTipView, so the button stays hidden
  // until the tip was seen even if the cache is old.
  if (!CommonDataManager::Instance().HasShowEventTipView()) {
    HideSceneBtn();
    return;
  }
  CheckEffect(true);
  SocialUi::SetActive(Part("_RankTime"), true);
  const char* shown = nullptr;
  switch (type) {
    case TimedEventType::Revolution:
      shown = "_RevoEventBtn";
      break;
    case TimedEventType::War:
      shown = "_WarEventBtn";
      break;
    case TimedEventType::Space:
      shown = "_SpaceEventBtn";
      break;
    default:
      // No scene fits the event, so this also undoes the time label and glow switched on above.
      HideSceneBtn();
      return;
  }
  for (const char* name : {"_SpaceEventBtn", "_WarEventBtn", "_RevoEventBtn"}) {
    // The other cases have returned, so shown is set here. Comparing as std::string compares the
    // text; two const char* would compare addresses.
    SocialUi::SetActive(Part(name), std::string(name) == shown);
  }
  engine::GameObject* button = Part(shown);
  engine::GameObject* time = Part("_RankTime");
  if (button != nullptr && time != nullptr) {
    // Only x follows the visible button; the label keeps its own height.
    time->transform().SetLocalPosition({button->transform().LocalPosition().x, time->transform().LocalPosition().y});
  }
}

void EventSceneButton::CheckEffect(bool isEventStart) {
  SocialUi::SetActive(Part("_Effect"), isEventStart && !CommonDataManager::Instance().HasEnterEventScene());
}

void EventSceneButton::HideSceneBtn() {
  isEventOpen = false;
  for (const char* name : {"_SpaceEventBtn", "_WarEventBtn", "_RevoEventBtn", "_RankTime"}) {
    SocialUi::SetActive(Part(name), false);
  }
  CheckEffect(false);
}

void EventSceneButton::Update() {
  if (!started || !shouldShowEventBtn) return;
  EventManager& events = EventManager::Instance();
  const auto event = events.GetCurrentEventModel(RankType::Timed);
  if (event && event->CurrentStatus() == EventStatus::OnGoing) {
    const double now = engine::Time::ScaledTime();
    // Limits reads of the time left to one per second of scaled time; the frames between reuse
    // countDown.
    if (now - currentTime >= TIME_INDERV) {
      currentTime = now;
      countDown = events.TimedLeftTime();
    }
    if (countDown > 0) {
      if (!isEventOpen && closeEvetnTipView) {
        // Set before the call because UpdateEventBtnState may end in HideSceneBtn, which resets
        // it. In the other order the flag would stay true over a hidden button.
        isEventOpen = true;
        UpdateEventBtnState();
      }
      SocialUi::SetText(Part("_RankTime"), TimeFormatUtil::GetHour2SecondStr(static_cast<double>(countDown)));
      return;
    }
  }
  // The flag limits hiding to the one frame in which the event stops; later frames skip the work.
  if (isEventOpen) HideSceneBtn();
}

std::vector<std::uint32_t>& EventSceneButton::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW);
  notifyList.push_back(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
  return notifyList;
}

void EventSceneButton::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_CLOSE_UNLOCK_VIEW) {
    // Only the flags are refreshed; the next Update calls open the button if they now allow it.
    UpdateCanEnterTimeTypeEvent();
    return;
  }
  if (notification.name != NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW || notification.param.empty()) return;
  // The pointer form of any_cast gives null for a parameter of another type instead of throwing.
  const auto* type = std::any_cast<std::string>(&notification.param.front());
  if (type == nullptr || *type != UnlockedTipView::UNLOCK_EVENT) return;
  if (engine::GameObject* scale = Part("_EventBtnScale")) {
    scale->transform().SetLocalScale({0.0f, 0.0f});
    if (auto* tween = scale->GetComponent<engine::TweenScale>()) tween->PlayForward();
  }
  // The saved flag has to be set before the two calls below: the first caches it and the second
  // hides the button while it is false.
  CommonDataManager::Instance().SetHasShowEventTipView(true);
  UpdateCanEnterTimeTypeEvent();
  UpdateEventBtnState();
}

void EventSceneButton::OnClickWarEventBtn() {
  CommonDataManager& data = CommonDataManager::Instance();
  // Logged only before the first entry, so the check must come before the flag is set. The flag is
  // shared by the three events, so entering one also ends this logging for the others.
  if (!data.HasEnterEventScene()) EventLogger::LogEventByScene("show_war", "value", "click");
  data.SetHasEnterEventScene(true);
  SoundManager::Instance().PlayButtonClip();
  SceneSwitch::SwitchSences(LevelManager::LevelId::level_3);
}

void EventSceneButton::OnClickSpaceEventBtn() {
  CommonDataManager& data = CommonDataManager::Instance();
  if (!data.HasEnterEventScene()) EventLogger::LogEventByScene("show_space", "value", "click");
  data.SetHasEnterEventScene(true);
  SoundManager::Instance().PlayButtonClip();
  SceneSwitch::SwitchSences(LevelManager::LevelId::level_2);
}

void EventSceneButton::OnClickRevolutionEventBtn() {
  // This flag also keeps CheckEffect from showing the glow again.
  CommonDataManager::Instance().SetHasEnterEventScene(true);
  SoundManager::Instance().PlayButtonClip();
  SceneSwitch::SwitchSences(LevelManager::LevelId::level_4);
}
