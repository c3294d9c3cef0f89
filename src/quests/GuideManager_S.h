#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/routine/Routine.h"
#include "foundation/MonoSingleton.h"
#include "foundation/tables/GuideStepModel.h"
#include "quests/GuideStateModel.h"
#include "quests/SourceOperate.h"

#include "quests/GuideView.h"

// The tutorial sequencer: the single owner of the tutorial's progress.
//
// The tutorial is a set of groups read from the Guide table; a group is an
// ordered chain of steps, named by its first step's id. The sequencer keeps
// every step's state (never shown, being shown, done) in one saved JSON map,
// written after every change; starts a group when the game reaches its
// trigger (CheckGuideEnter), resuming at its first unfinished step; plays
// the steps one at a time through the overlay window (GuideView), which it
// opens when a group starts and closes when the group ends; offers selected
// inputs to the current step's controller (CheckGuideLogic); ends the
// current step when a caller reports the awaited action
// (CheckGuideStepsEnd), optionally holding until GuideNext names the step.
//
// What a step shows and what it waits for is decided by the overlay's step
// objects and their controllers, not here. The finished flag
// (HadShowGuideView) switches the whole tutorial off; nothing sets it when
// the last group ends. Every call into the overlay is skipped while none is
// open; the state changes before it still happen and are saved.
//
// Every entry call is also kept, in order, in a journal that tests and the
// developer console read ("CheckGuideEnter(23,true)", "GuideNext(18)",
// "CheckGuideStepsEnd(28,false,false)", "CheckGuideLogic(0)").
class GuideManager_S : public MonoSingleton<GuideManager_S> {
 public:
  using Groups = engine::OrderedMap<int, std::vector<std::shared_ptr<const GuideStepModel>>>;

  // At start, once: the version gates, the groups of the current scene's
  // table and the saved states.
  void GuideInit();

  // The trigger entry: false outside the main scene when `isMainScene`.
  bool CheckGuideEnter(int guideId, bool isMainScene);
  // True when group `id` was started or resumed: the tutorial takes over.
  bool CheckGuideEnter(int id);
  // The awaited action of a step happened. `guideId` is the current step's
  // id or its group's id (which ends whichever step of it is current).
  // `isPauseOnEnd` holds before the next step until GuideNext names this
  // one; `isImmediately` skips the closing animation and the controller's
  // end routine.
  void CheckGuideStepsEnd(int guideId, bool isPauseOnEnd, bool isImmediately);
  // Offers a gameplay input to the current step; true when a controller
  // consumed it and the caller must skip its own handling.
  bool CheckGuideLogic(engine::Ref<engine::Object> sender, SourceOperate source, const std::vector<std::any>& objs);
  // The saved HadShow of a step of the Guide table.
  bool CheckGuideHadShow(int guideID) const;
  // The trigger of group `id` fired; the group runs later (a window stands
  // in its way). Saved until the group starts, so that a kill or quit
  // before it does not lose it: the next start plays it once the main
  // screen is free.
  void KeepTrigger(int id);
  // Resumes a held tutorial when `id` is the step that ended with the hold.
  void GuideNext(int id);
  // The first group of the current scene's table holding step `id`; -1.
  static int GetGuideIDConstById(int id);

  // The current step's id; -1 when none.
  int CurrentGuide() const;
  // The finished flag: the tutorial is off.
  bool HadShowGuideView() const;
  void SetHadShowGuideView(bool value);
  // The opening tutorial is over.
  bool HadShowInitGuideView() const;
  void SetHadShowInitGuideView(bool value);
  // Runs `action` once the opening tutorial is over: at once when it is,
  // else when its end is reached in this session.
  void WhenOpeningTutorialEnds(std::function<void()> action);
  // The consent dialog is on screen; mirrored by the overlay's consent mask.
  bool IsGDPRShow() const { return isGdprShow; }
  void SetIsGDPRShow(bool value);

  // Set by the overlay when it opens and cleared when it is destroyed.
  void SetGuideView(GuideView* view);
  GuideView* CurrentGuideView() const;
  bool IsCloseEnded() const { return isCloseEnded; }
  bool IsPause() const { return isPause; }
  bool IsEnterStarted() const { return isEnterStarted; }
  const std::vector<int>& WaitingGroups() const { return waitingGroups; }
  // The current step plays on the main screen and waits for a window over
  // it to go.
  bool IsStepWaitingForMainScreen() const { return isWaitingForMainScreenStep; }
  // The lesson whose shown step lost its target and that waits for it to
  // come back; -1 when none.
  int SuspendedGroup() const { return suspendedGroup; }
  const GuideStateModel* StateOf(int guideId) const;

  const std::vector<std::string>& EnterRequests() const { return enterRequests; }
  const std::vector<std::string>& StepEndRequests() const { return stepEndRequests; }
  const std::vector<std::string>& LogicRequests() const { return logicRequests; }

  // Tests: the finished flag as saved.
  void SetHadShowGuideViewForTesting(bool done) { SetHadShowGuideView(done); }
  // Tests: marks one step as done and saves.
  void SetGuideHadShowForTesting(int guideId);
  // Tests: every input offered is answered `takes`, whatever step runs.
  void SetStepTakesInputForTesting(bool takes) { forcedLogicAnswer = takes ? 1 : 0; }

 protected:
  // The overlay never outlives its lesson: a shown step whose target left
  // the screen suspends the lesson, and a tutorial switched off closes it.
  void Update() override;

 private:
  // The overlay closes while the current step keeps its saved state; the
  // lesson comes back once the step's window opens again (or, on the main
  // screen, its target shows again), and after a restart in any case.
  void SuspendLesson(const GuideStep& step);
  void ResumeSuspendedLesson();
  // Stops the running lesson and closes the overlay, saving nothing.
  void CloseOverlayWithoutLesson();
  bool CheckGuideNew(int id);
  bool CheckGuideNotEnd(int id);
  void ShowGuideList(int id);
  // Starts a group now, or, when it plays on the main screen while no group
  // runs and another window covers the main window, keeps it waiting.
  void StartOrWait(int id);
  // Starts the waiting groups in order, each once no group runs and the
  // main window is on top again.
  engine::Routine StartWaitingGroups();
  // At start: the saved waiting groups and the main-screen groups a kill
  // cut short wait for the main screen.
  void RestoreWaitingGroups();
  void AddWaitingGroup(int id);
  void SaveWaitingGroups();
  // A group resumed at a step inside a window: that window opens again.
  void OpenWindowOfCurrentStep();
  engine::Routine ShowGuideStep();
  void GuideStepEnd(bool isImmediately);
  void ChangeToNext();
  void SaveGuideStateList();
  void ReadGuideStateList();
  void SetGuideEndTag();
  void SetState(int guideId, GuideStateModel state);
  // Stops what the overlay still plays for the current step (a trigger
  // switched groups while it was shown).
  void AbandonCurrentStep();

  bool isGdprShow = false;
  Groups guideStepModels;
  engine::OrderedMap<std::string, GuideStateModel> guideStateModels;
  std::vector<std::shared_ptr<const GuideStepModel>> currentGuideSteps;
  int currentIndex = 0;
  engine::Ref<GuideView> guideView;
  bool isEnterStarted = true;
  bool isCloseEnded = true;
  bool isPause = false;
  // Counts the moves between steps, so that a start callback of a step
  // the sequencer has left behind changes nothing.
  int stepSerial = 0;
  engine::RoutineHandle showRoutine;
  // Groups triggered while a window covered the main screen: their focus
  // hole would sit on a covered target and block every other tap.
  std::vector<int> waitingGroups;
  bool isWaitingForMainScreen = false;
  bool isWaitingForMainScreenStep = false;
  int suspendedGroup = -1;
  int suspendedStep = -1;
  engine::Ref<engine::GameObject> suspendedTarget;
  bool suspendedWindowClosed = false;

  std::vector<std::string> enterRequests;
  std::vector<std::string> stepEndRequests;
  std::vector<std::string> logicRequests;
  int forcedLogicAnswer = -1;
  std::vector<std::function<void()>> afterOpeningTutorial;
};
