#pragma once

#include <any>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/MonoSingleton.h"
#include "quests/SourceOperate.h"

// The scripted tutorial. Until its steps are built the game plays as if the
// tutorial had been completed: no step ever takes the player's input, no
// sequence starts, and both the opening tutorial and the whole tutorial
// count as shown. Sequence starts and resumes asked for are kept in
// EnterRequests, step ends in StepEndRequests, in order, as the sequencer
// will receive them.
class GuideManager_S : public MonoSingleton<GuideManager_S> {
 public:
  void GuideInit() {}
  // True when a running step took the input and the caller must not apply
  // its own rule.
  bool CheckGuideLogic(engine::Ref<engine::Object> sender, SourceOperate source, const std::vector<std::any>& args);
  // Whether the tutorial sequence starts (or has an unfinished step).
  bool CheckGuideEnter(int sequenceId, bool mainSceneOnly);
  // Resumes a paused sequence when `guideId` is its current step.
  void GuideNext(int guideId);
  // Ends the running step when it is `guideId` (or its group), then moves
  // on unless `pauseOnEnd`; ignored otherwise.
  void CheckGuideStepsEnd(int guideId, bool pauseOnEnd, bool immediately);
  bool HadShowGuideView() const { return hadShowGuideView; }
  // Whether the step was ever shown: every step counts as shown once the
  // whole tutorial is.
  bool CheckGuideHadShow(int guideId) const { return hadShowGuideView || shownSteps.count(guideId) != 0; }
  bool HadShowInitGuideView() const { return true; }
  // The tutorial overlay's consent mask, shown while the consent dialog is.
  bool IsGDPRShow() const { return isGdprShow; }
  void SetIsGDPRShow(bool value) { isGdprShow = value; }

  // "CheckGuideEnter(23,true)" and "GuideNext(18)" for each request.
  const std::vector<std::string>& EnterRequests() const { return enterRequests; }
  // "CheckGuideStepsEnd(28,false,false)" for each request.
  const std::vector<std::string>& StepEndRequests() const { return stepEndRequests; }


  // Tests: plays as if the scripted tutorial were still running.
  void SetHadShowGuideViewForTesting(bool done) { hadShowGuideView = done; }
  // Tests: marks one step as shown; a step running takes the next input.
  void SetGuideHadShowForTesting(int guideId) { shownSteps.insert(guideId); }
  void SetStepTakesInputForTesting(bool takes) { stepTakesInput = takes; }
  // "CheckGuideLogic(0)" for each input offered, with the SourceOperate.
  const std::vector<std::string>& LogicRequests() const { return logicRequests; }

 private:
  std::vector<std::string> enterRequests;
  std::vector<std::string> stepEndRequests;
  std::vector<std::string> logicRequests;
  std::set<int> shownSteps;
  bool hadShowGuideView = true;
  bool stepTakesInput = false;
  bool isGdprShow = false;
};
