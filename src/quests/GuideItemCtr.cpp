/*
 * Connects a controller to the GuideStep on the same object: Awake adds two callbacks to the step,
 * which forward its start and end to the virtual GuideStart and GuideEnd. The defaults here wait
 * one frame and consume no input.
 */
#include "quests/GuideItemCtr.h"

#include <string>

#include "engine/ui/Props.h"
#include "quests/GuideManager_S.h"

void GuideItemCtr::ReadProperties(const engine::Json& props) {
  ItemViewBase::ReadProperties(props);
  std::string name;
  if (engine::props::Read(props, "source", name)) {
    source = SourceOperateFromName(name);
  } else {
    // A numeric source goes through the same parser as its decimal text; with neither form
    // present, `source` keeps its value.
    int number = -1;
    if (engine::props::Read(props, "source", number)) source = SourceOperateFromName(std::to_string(number));
  }
}

void GuideItemCtr::Awake() {
  GuideStep* step = gameObject().GetComponent<GuideStep>();
  item = engine::Ref(step);
  if (step == nullptr) return;
  // The step may outlive the controller, so the callbacks hold a Ref and return an empty routine
  // once it is gone.
  engine::Ref<GuideItemCtr> self(this);
  step->_GuideItemStart.push_back([self](engine::GameObject& sender, int guideID) -> engine::Routine {
    if (GuideItemCtr* controller = self.Get()) return controller->GuideStart(sender, guideID);
    return {};
  });
  step->_GuideItemEnd.push_back([self](engine::GameObject& sender, int guideID) -> engine::Routine {
    if (GuideItemCtr* controller = self.Get()) return controller->GuideEnd(sender, guideID);
    return {};
  });
}

bool GuideItemCtr::GuideCtrItem(engine::Ref<engine::Object> /*sender*/, const std::vector<std::any>& /*objs*/) {
  return false;
}

engine::Routine GuideItemCtr::GuideStart(engine::GameObject& /*sender*/, int /*guideID*/) {
  co_await engine::NextFrame{};
}

engine::Routine GuideItemCtr::GuideEnd(engine::GameObject& /*sender*/, int /*guideID*/) {
  co_await engine::NextFrame{};
}

// -1 without a step, or when no group contains it.
int GuideItemCtr::OwnGroup() const {
  const GuideStep* step = item.Get();
  return step != nullptr ? GuideManager_S::GetGuideIDConstById(step->ID()) : -1;
}
