/*
 * Runs one story line on the shared panel as a set of timed routines. GuideStart waits, sets the
 * text key and the clip name, places and shows the panel, and starts the side routines that
 * refresh the text and arm the tap. A tap hands the line's group to the sequencer's end check, and
 * GuideEnd stops those routines before it plays the exit. Objects are looked up again or held by
 * Ref across waits, since they may be gone when a routine resumes.
 */
#include "quests/IntroCtr.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Props.h"
#include "engine/ui/Sprite.h"
#include "foundation/scene/LevelManager.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "quests/IntroStep.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

// The dimmed backdrop below the story panel.
constexpr const char* INTRO_MASK_NAME = "IntroMask";

engine::TweenAlpha* BackdropFade(engine::GameObject& panel) {
  engine::Transform* backdrop = panel.transform().Find(INTRO_MASK_NAME);
  return backdrop != nullptr ? backdrop->gameObject().GetComponent<engine::TweenAlpha>() : nullptr;
}

}  // namespace

void IntroCtr::ReadProperties(const engine::Json& props) {
  GuideItemCtr::ReadProperties(props);
  engine::props::Read(props, "isNeedStartAnim", isNeedStartAnim);
  engine::props::Read(props, "isNeedEndAnim", isNeedEndAnim);
  engine::props::Read(props, "delayPlayTime", delayPlayTime);
  engine::props::Read(props, "panelOffset", panelOffset);
}

IntroStep* IntroCtr::Step() const { return dynamic_cast<IntroStep*>(item.Get()); }

engine::GameObject* IntroCtr::Panel() const {
  const GuideStep* step = item.Get();
  return step != nullptr ? step->AnimObj() : nullptr;
}

bool IntroCtr::GuideCtrItem(engine::Ref<engine::Object> /*sender*/, const std::vector<std::any>& /*objs*/) {
  // A story line ends through its own tap listener, so input routed to it by GuideView is refused.
  return false;
}

engine::Routine IntroCtr::GuideStart(engine::GameObject& /*sender*/, int guideID) {
  if (GuideStep* step = item.Get()) step->FullScreenMask();
  co_await engine::WaitForSeconds{delayPlayTime};
  IntroStep* step = Step();
  if (UILocalize* label = step != nullptr ? step->_LabelUILocalize() : nullptr) {
    label->key = DESCRIPTION_KEY + std::to_string(guideID);
  }
  // IntroStep plays whatever clip is named here, so the name must be set before playback starts.
  if (step != nullptr) step->_CurrentAnimName = isNeedStartAnim ? INTRO_IN_ANIM_NAME : INTRO_SKIP_ANIM_NAME;
  if (isNeedStartAnim) {
    Localize();
  } else {
    localizeRoutine = StartRoutine(LocalizeLater());
  }
  armRoutine = StartRoutine(ArmTap(guideID));
  engine::GameObject* panel = Panel();
  if (panel != nullptr && LevelManager::Instance().IsSpaceEvent()) {
    if (engine::Transform* npc = panel->transform().Find("NPC")) {
      if (auto* sprite = npc->gameObject().GetComponent<engine::Sprite>()) sprite->SetSpriteName(SPACE_NPC_NAME);
    }
  }
  if (panel != nullptr) {
    PlacePanel(*panel);
    panel->SetActive(true);
  }
  co_await engine::NextFrame{};
  // The step may have gone during the one-frame wait, so the pointer from before it is not reused.
  panel = Panel();
  if (isNeedStartAnim && panel != nullptr) {
    if (engine::TweenAlpha* fade = BackdropFade(*panel)) fade->PlayForward();
  }
}

// The panel is shared by every line, so each line places it; the backdrop
// moves back the other way and keeps covering the whole screen.
void IntroCtr::PlacePanel(engine::GameObject& panel) const {
  // The backdrop is a child of the panel: with an offset of (0, 200) the panel sits at (0, 200)
  // and the backdrop at (0, -200) inside it, which cancels out as long as the panel is not scaled
  // or turned.
  panel.transform().SetLocalPosition(panelOffset);
  if (engine::Transform* backdrop = panel.transform().Find(INTRO_MASK_NAME)) {
    backdrop->SetLocalPosition(-panelOffset);
  }
}

void IntroCtr::Localize() {
  IntroStep* step = Step();
  if (UILocalize* label = step != nullptr ? step->_LabelUILocalize() : nullptr) label->OnLocalize();
}

engine::Routine IntroCtr::LocalizeLater() {
  co_await engine::WaitForSeconds{SKIP_LOCALIZE_DELAY};
  Localize();
}

engine::Routine IntroCtr::ArmTap(int guideID) {
  co_await engine::WaitForSeconds{TAP_ARMING_TIME};
  // Old listeners go first, so one tap can't fire twice.
  RemoveTap();
  const int group = GuideManager_S::GetGuideIDConstById(guideID);
  for (engine::GameObject* target : TapTargets()) {
    // The listener captures only the group number, not this controller, so it holds no pointer
    // that could go stale.
    const engine::DelegateToken token = engine::EventListener::Get(*target).onClick.Add(
        [group](engine::GameObject&) { GuideManager_S::Instance().CheckGuideStepsEnd(group, false, false); });
    tapTokens.emplace_back(engine::Ref(target), token);
  }
  tapArmed = true;
}

std::vector<engine::GameObject*> IntroCtr::TapTargets() const {
  std::vector<engine::GameObject*> targets;
  engine::GameObject* panel = Panel();
  if (panel == nullptr) return targets;
  for (engine::Collider* collider : panel->GetComponentsInChildren<engine::Collider>(true)) {
    // The backdrop only keeps taps beside the panel off the game.
    if (collider->gameObject().Name() == INTRO_MASK_NAME) continue;
    targets.push_back(&collider->gameObject());
  }
  return targets;
}

void IntroCtr::RemoveTap() {
  for (auto& [target, token] : tapTokens) {
    if (engine::GameObject* object = target.Get()) {
      if (auto* listener = object->GetComponent<engine::EventListener>()) listener->onClick.Remove(token);
    }
  }
  tapTokens.clear();
  tapArmed = false;
}

void IntroCtr::StopLine() {
  // The arming routine is stopped before the listeners are removed, so it can't add new ones
  // afterwards. Cleared handles let a second call pass without effect, which matters because both
  // GuideEnd and StepStopped come here.
  if (armRoutine) StopRoutine(armRoutine);
  if (localizeRoutine) StopRoutine(localizeRoutine);
  armRoutine = {};
  localizeRoutine = {};
  RemoveTap();
}

engine::Routine IntroCtr::GuideEnd(engine::GameObject& /*sender*/, int guideID) {
  StopLine();
  engine::GameObject* panel = Panel();
  if (isNeedEndAnim) {
    if (IntroStep* step = Step()) {
      step->_CurrentAnimName = INTRO_OUT_ANIM_NAME;
      step->PlayEndAnim();
    }
  }
  if (guideID == static_cast<int>(_GuideID::EndSpeedUpIntro_1)) {
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SHOWED_SPEED_UP_GUIDE);
  }
  if (isNeedEndAnim && panel != nullptr) {
    if (engine::TweenAlpha* fade = BackdropFade(*panel)) fade->PlayReverse();
  }
  if (!isNeedEndAnim) co_return;
  // The panel has to stay active for 0.7 s while the exit plays; the Ref yields null if the panel
  // is destroyed in that time.
  engine::Ref<engine::GameObject> shown(panel);
  co_await engine::WaitForSeconds{OUT_ANIM_TIME};
  if (engine::GameObject* hidden = shown.Get()) hidden->SetActive(false);
}
