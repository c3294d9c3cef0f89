/*
 * Indexes the overlay's step objects by id when the window opens, then registers the view with the
 * sequencer, which can from then on start, close or abandon a step by its id. Steps are looked up
 * through StepOf, and an id without a step is passed over quietly. Input goes to the controller on
 * a step's game object, and the yes or no it gives goes back to the caller.
 */
#include "quests/GuideView.h"

#include <string>

#include "engine/core/Log.h"
#include "quests/CustomNav.h"
#include "quests/GuideID.h"
#include "quests/GuideItemCtr.h"
#include "quests/GuideManager_S.h"
#include "quests/GuideStep.h"
#include "ui/NotifyConst.h"

namespace {

constexpr const char* kGuideSteps = "_GuideSteps";
constexpr const char* kGuideMask = "GuideMask";
constexpr const char* kGdprMask = "_GDPRMask";
constexpr const char* kDefaultTarget = "_DefaultTarget";
constexpr const char* kHintPaths[] = {"GuideAnim/ClickAnim", "GuideAnim/DragAnim", "GuideAnim/IntroAnim"};

}  // namespace

void GuideView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  // Steps are indexed before the view is registered, so a request from the sequencer already finds
  // them.
  InitGuideSteps();
  GuideManager_S& sequencer = GuideManager_S::Instance();
  sequencer.SetGuideView(this);
  SetGDPRMask(sequencer.IsGDPRShow());
  EmptyScreenMask();
}

void GuideView::InitGuideSteps() {
  guideSteps = {};
  engine::GameObject* parent = GetObject(kGuideSteps);
  if (parent == nullptr) return;
  for (GuideStep* step : parent->GetComponentsInChildren<GuideStep>(true)) {
    if (!guideSteps.TryAdd(step->ID(), engine::Ref(step))) {
      engine::Log::Warning("The tutorial overlay holds step " + std::string(GuideIDName(step->ID())) + " twice");
    }
  }
}

void GuideView::OnDestroyWindow() {
  GuideManager_S& sequencer = GuideManager_S::Instance();
  // A newer view may already have registered itself and must stay registered when this older one
  // is destroyed, so the slot is cleared only when it holds this view or nothing.
  if (sequencer.CurrentGuideView() == this || sequencer.CurrentGuideView() == nullptr) sequencer.SetGuideView(nullptr);
}

std::vector<std::uint32_t>& GuideView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_TO_SHOW_GUIDE);
  notifyList.push_back(NotifyConst::CMD_SHOWED_GUIDE);
  return notifyList;
}

GuideStep* GuideView::StepOf(int guideId) const {
  const engine::Ref<GuideStep>* found = guideSteps.Find(guideId);
  return found != nullptr ? found->Get() : nullptr;
}

void GuideView::ShowGuide(int guideId, std::function<void()> onStartEnded) {
  // With no step for the id the callback is dropped, not run, so a caller can't count on it for an
  // unknown id.
  if (GuideStep* step = StepOf(guideId)) step->PlayAnim(std::move(onStartEnded));
}

void GuideView::CloseGuide(int guideId, std::function<void()> showEnded, bool isImmediately) {
  if (GuideStep* step = StepOf(guideId)) step->CloseAnim(std::move(showEnded), isImmediately);
}

void GuideView::AbandonGuide(int guideId) {
  if (GuideStep* step = StepOf(guideId)) step->Abandon();
  // The hints are shared by the steps, so they are switched off even when no step has this id.
  for (const char* path : kHintPaths) {
    if (engine::Transform* hint = transform().Find(path)) hint->gameObject().SetActive(false);
  }
}

void GuideView::EmptyScreenMask() {
  engine::GameObject* maskObject = GetObject(kGuideMask);
  CustomNav* mask = maskObject != nullptr ? maskObject->GetComponent<CustomNav>() : nullptr;
  if (mask != nullptr) mask->SetGuideTarget(GetObject(kDefaultTarget), false);
}

void GuideView::SetGDPRMask(bool isShow) {
  if (engine::GameObject* consent = GetObject(kGdprMask)) consent->SetActive(isShow);
}

GuideItemCtr* GuideView::ControllerOf(const GuideStep& step) { return step.gameObject().GetComponent<GuideItemCtr>(); }

bool GuideView::CheckGuideEventManager(engine::Ref<engine::Object> sender, SourceOperate source, int guideId,
                                       const std::vector<std::any>& objs) {
  GuideStep* current = StepOf(guideId);
  if (current == nullptr) return false;
  if (GuideItemCtr* controller = ControllerOf(*current); controller != nullptr && controller->source == source) {
    return controller->GuideCtrItem(sender, objs);
  }
  for (const auto& [id, step] : guideSteps) {
    const GuideStep* registered = step.Get();
    if (registered == nullptr) continue;
    GuideItemCtr* controller = ControllerOf(*registered);
    // The first controller with a matching source has the last word: its false is returned too,
    // and later steps are not asked.
    if (controller != nullptr && controller->source == source) return controller->GuideCtrItem(sender, objs);
  }
  return false;
}
