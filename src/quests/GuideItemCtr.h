#pragma once

#include <any>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "quests/GuideStep.h"
#include "quests/SourceOperate.h"
#include "ui/ItemViewBase.h"

// The base of every tutorial step controller. A controller sits on a step
// object of the overlay, next to its GuideStep (attached before it), and
// gives the step its game logic: GuideStart finds the target and prepares
// the board before the step shows, GuideCtrItem receives the inputs of its
// `source` while the overlay routes them, GuideEnd runs after the step's
// closing animation. A controller ends its step by calling
// GuideManager_S::CheckGuideStepsEnd with its own group's id.
//
// Template field: "source" (a SourceOperate name or number).
class GuideItemCtr : public ItemViewBase {
 public:
  SourceOperate source = SourceOperate::InVaild;

  GuideStep* Item() const { return item.Get(); }

  // True consumes the input: the caller skips its own handling.
  virtual bool GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& objs);
  // Before the step's mask and hint; the step waits until it ends.
  virtual engine::Routine GuideStart(engine::GameObject& sender, int guideID);
  // After the step's closing animation (not on an immediate close).
  virtual engine::Routine GuideEnd(engine::GameObject& sender, int guideID);

  // The step closed at once or was left behind: whatever the controller
  // still runs for it stops.
  virtual void StepStopped() { StopAllRoutines(); }

  void ReadProperties(const engine::Json& props) override;

 protected:
  void Awake() override;
  void OnItemStart() override {}
  void OnItemDestroy() override {}

  // The group of this controller's step.
  int OwnGroup() const;

  engine::Ref<GuideStep> item;
};
