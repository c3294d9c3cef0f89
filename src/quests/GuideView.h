#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "quests/SourceOperate.h"
#include "ui/WindowBase.h"

class GuideStep;
class GuideItemCtr;

// The tutorial overlay (WindowID_GuideView, shown at once while a tutorial
// group runs). Its template holds one step object per tutorial step id below
// "_GuideSteps", the focus mask "_GuideMask" (CustomNav) with its full-screen
// target "GuideMask/FullTargetCenter", the consent mask "_GDPRMask", the
// empty mask's target "_DefaultTarget" and the three shared hint objects
// under "GuideAnim". Its mask takes no touches: they reach the game, which
// offers its inputs to the sequencer. Only while a story line is told does
// the panel's dimmed backdrop keep taps beside the panel off the game.
//
// It shows and closes steps on the sequencer's request and routes the
// inputs: to the current step's controller when it takes that kind, else to
// the first registered step whose controller takes it (that controller
// decides whether the input is its own).
class GuideView : public WindowBase {
 public:
  void ShowGuide(int guideId, std::function<void()> onStartEnded);
  void CloseGuide(int guideId, std::function<void()> showEnded, bool isImmediately);
  // Stops a step the sequencer has left behind, calling nobody back.
  void AbandonGuide(int guideId);
  void EmptyScreenMask();
  void SetGDPRMask(bool isShow);
  bool CheckGuideEventManager(engine::Ref<engine::Object> sender, SourceOperate source, int guideId,
                              const std::vector<std::any>& objs);

  GuideStep* StepOf(int guideId) const;
  const engine::OrderedMap<int, engine::Ref<GuideStep>>& Steps() const { return guideSteps; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;
  std::vector<std::uint32_t>& AddNotify() override;

 private:
  void InitGuideSteps();
  static GuideItemCtr* ControllerOf(const GuideStep& step);

  engine::OrderedMap<int, engine::Ref<GuideStep>> guideSteps;
};
