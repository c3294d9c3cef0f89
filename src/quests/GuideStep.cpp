/*
 * Runs the show and the close of one tutorial step as routines. InitStep finds the target and the
 * overlay's objects; PlayAnim then starts a routine that waits for the start handlers, aims the
 * mask, raises the overlay and hands over to the hint of the step's kind. CloseAnim widens the
 * mask and either ends at once or waits for the end handlers before calling back. Objects are held
 * through Refs and tested again after waits, because they can vanish in between.
 */
#include "quests/GuideStep.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Props.h"
#include "online/EventLogger.h"
#include "quests/CustomNav.h"
#include "quests/GuideEventConst.h"
#include "quests/GuideItemCtr.h"
#include "ui/GameUIUtils.h"
#include "ui/GameUtility.h"
#include "ui/UIWindowBase.h"

namespace {

const char* AnimPath(GuideAnimType type) {
  switch (type) {
    case GuideAnimType::UITweenClick:
      return "GuideAnim/ClickAnim";
    case GuideAnimType::UITweenDrag:
      return "GuideAnim/DragAnim";
    case GuideAnimType::IntroAnim:
      return "GuideAnim/IntroAnim";
    default:
      // Without a path animObj stays null, and the public PlayAnim then returns without showing
      // the step.
      return nullptr;
  }
}

}  // namespace

void GuideStep::ReadProperties(const engine::Json& props) {
  Component::ReadProperties(props);
  std::string id;
  // The id is tried as a name first and read as a number when that fails.
  if (engine::props::Read(props, "iD", id)) {
    iD = GuideIDFromName(id);
  } else {
    engine::props::Read(props, "iD", iD);
  }
  engine::props::Read(props, "_MaskCircleSize", _MaskCircleSize);
  engine::props::Read(props, "_GuidePanelDepth", _GuidePanelDepth);
  engine::props::Read(props, "_GuideSortOrder", _GuideSortOrder);
  engine::props::Read(props, "_TargetCenter", targetPath);
}

void GuideStep::Start() { InitStep(); }

void GuideStep::InitStep() {
  // A target set earlier is kept. If the path finds nothing, the step object itself becomes the
  // target when the step plays.
  if (!targetPath.empty() && _TargetCenter.IsNull()) {
    if (engine::Transform* found = transform().Find(targetPath)) _TargetCenter = engine::Ref(&found->gameObject());
  }
  FindObjects();
}

void GuideStep::FindObjects() {
  engine::GameObject* view = GameUIUtils::GetWindowObject(Varkel::WindowID::WindowID_GuideView);
  viewObj = engine::Ref<engine::GameObject>(view);
  if (view == nullptr) return;
  if (const char* path = AnimPath(animType)) {
    if (engine::Transform* anim = view->transform().Find(path)) animObj = engine::Ref(&anim->gameObject());
  }
  _GuideMask = engine::Ref<CustomNav>(view->GetComponentInChildren<CustomNav>(true));
}

void GuideStep::PlayAnim(std::function<void()> onStartEnded) {
  // Looks once more, since PlayAnim may come before Start or the first search may have found no
  // overlay.
  if (viewObj.IsNull() || animObj.IsNull() || _GuideMask.IsNull()) FindObjects();
  if (viewObj.IsNull() || animObj.IsNull() || _GuideMask.IsNull()) return;
  (void)StartRoutine(DelayPlayGuideAnim(std::move(onStartEnded)));
  EventLog();
}

void GuideStep::PlayAnim(engine::GameObject& anim, CustomNav& mask, std::function<void()> onStartEnded) {
  // viewObj is not set here, so RaiseOverlay does nothing unless FindObjects has found the overlay
  // before.
  animObj = engine::Ref(&anim);
  _GuideMask = engine::Ref(&mask);
  (void)StartRoutine(DelayPlayGuideAnim(std::move(onStartEnded)));
}

void GuideStep::EventLog() const {
  const GuideEventConst events;
  const auto found = events.GuideEventDic().find(iD);
  if (found != events.GuideEventDic().end()) EventLogger::LogEventByScene("newest_lose_funnel", "action", found->second);
}

engine::Routine GuideStep::DelayPlayGuideAnim(std::function<void()> onStartEnded) {
  // The target is read after the handlers have finished, so a controller can still set or move it
  // while it prepares.
  co_await GuideItemStart(gameObject(), iD);
  if (_TargetCenter.IsNull()) _TargetCenter = engine::Ref(&gameObject());
  if (CustomNav* mask = _GuideMask.Get()) {
    mask->_Radius = _MaskCircleSize;
    mask->SetGuideTarget(_TargetCenter.Get(), false);
  }
  RaiseOverlay();
  engine::GameObject* anim = animObj.Get();
  if (anim == nullptr) co_return;
  co_await PlayAnim(*anim, std::move(onStartEnded));
}

void GuideStep::RaiseOverlay() const {
  engine::GameObject* view = viewObj.Get();
  if (view == nullptr) return;
  int depth = _GuidePanelDepth;
  int order = _GuideSortOrder;
  for (Varkel::WindowID id : GameUIUtils::CurShowWindow()) {
    // Counting the overlay itself would lift it one higher with every step shown.
    if (id == Varkel::WindowID::WindowID_GuideView) continue;
    const engine::GameObject* window = GameUIUtils::GetWindowObject(id);
    if (window == nullptr || window == view || !window->ActiveInHierarchy()) continue;
    const auto* base = window->GetComponent<Varkel::UIWindowBase>();
    if (base == nullptr || base->WindowData().windowType != Varkel::UIWindowType::PopUp) continue;
    // With a panel depth of 100, a pop-up reaching 120 gives 121, while one reaching 50 leaves
    // 100. The sort order is worked out the same way, separately.
    depth = std::max(depth, Varkel::GameUtility::GetMaxTargetDepth(*window) + 1);
    order = std::max(order, Varkel::GameUtility::GetMaxTargetSortOrder(*window) + 1);
  }
  Varkel::GameUtility::SetTargetMinPanelDepth(*view, depth);
  Varkel::GameUtility::SetTargetMinPanelSortedOrder(*view, order);
}

void GuideStep::CloseAnim(std::function<void()> closeEnded, bool isImmediately) {
  if (CustomNav* mask = _GuideMask.Get()) {
    mask->_Radius = MAX_CENTER_CIRCLE_MASK_RADIUS;
    engine::GameObject* full = nullptr;
    if (engine::GameObject* view = viewObj.Get()) {
      if (engine::Transform* found = view->transform().Find(FULL_TARGET_CENTER)) full = &found->gameObject();
    }
    mask->SetGuideTarget(full, false);
  }
  if (isImmediately) {
    // The callback runs before the stop, so a routine it starts on this step is stopped as well.
    if (closeEnded) closeEnded();
    StopAllRoutines();
    StopControllers();
    return;
  }
  engine::GameObject* anim = animObj.Get();
  if (anim == nullptr) return;
  // The hint stops first; the end handlers run after it.
  CloseAnim(*anim);
  (void)StartRoutine(DelayCloseGuideAnim(std::move(closeEnded)));
}

void GuideStep::StopControllers() {
  // Reaches every controller on the step object, whether or not it has registered a handler.
  for (GuideItemCtr* controller : gameObject().GetComponents<GuideItemCtr>()) controller->StepStopped();
}

// Unlike CloseAnim, this leaves the mask's radius and target as they are.
void GuideStep::Abandon() {
  StopAllRoutines();
  StopControllers();
  if (engine::GameObject* anim = animObj.Get()) CloseAnim(*anim);
}

engine::Routine GuideStep::DelayCloseGuideAnim(std::function<void()> closeEnded) {
  co_await GuideItemEnd(gameObject(), iD);
  // Reached after the last end handler; if the step's routines are stopped during the wait,
  // closeEnded is not called.
  if (closeEnded) closeEnded();
}

bool GuideStep::TargetGone() const {
  const engine::GameObject* target = _TargetCenter.Get();
  // Also true while no target is set yet, so the answer means something once the step is shown.
  return target == nullptr || !target->ActiveInHierarchy();
}

void GuideStep::FullScreenMask() {
  CustomNav* mask = _GuideMask.Get();
  engine::GameObject* view = viewObj.Get();
  if (mask == nullptr || view == nullptr) return;
  engine::Transform* full = view->transform().Find(FULL_TARGET_CENTER);
  mask->SetGuideTarget(full != nullptr ? &full->gameObject() : nullptr, false);
}

engine::Routine GuideStep::GuideItemStart(engine::GameObject& sender, int guideID) {
  engine::Ref<engine::GameObject> from(&sender);
  // Iterates over a copy, because a handler may change the list while this routine waits.
  const auto handlers = _GuideItemStart;
  for (const auto& handler : handlers) {
    // The sender may be destroyed during a handler's wait; the remaining handlers are then
    // skipped.
    if (!handler || from.IsNull()) continue;
    co_await handler(*from.Get(), guideID);
  }
}

engine::Routine GuideStep::GuideItemEnd(engine::GameObject& sender, int guideID) {
  engine::Ref<engine::GameObject> from(&sender);
  // Same rules as for the start: handlers run one after another, and one added meanwhile waits for
  // the next call.
  const auto handlers = _GuideItemEnd;
  for (const auto& handler : handlers) {
    if (!handler || from.IsNull()) continue;
    co_await handler(*from.Get(), guideID);
  }
}
