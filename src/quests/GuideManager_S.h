#pragma once

#include <any>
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
  bool HadShowInitGuideView() const { return true; }

  // "CheckGuideEnter(23,true)" and "GuideNext(18)" for each request.
  const std::vector<std::string>& EnterRequests() const { return enterRequests; }
  // "CheckGuideStepsEnd(28,false,false)" for each request.
  const std::vector<std::string>& StepEndRequests() const { return stepEndRequests; }


  // Tests: plays as if the scripted tutorial were still running.
  void SetHadShowGuideViewForTesting(bool done) { hadShowGuideView = done; }

 private:
  std::vector<std::string> enterRequests;
  std::vector<std::string> stepEndRequests;
  bool hadShowGuideView = true;
};
