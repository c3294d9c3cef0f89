/*
 * Sequences the tutorial: it picks a group of steps, shows them one by one through the GuideView
 * overlay, and stores each step's state. Triggers enter through CheckGuideEnter and either start
 * the group or queue it until the main screen is free. ShowGuideStep shows a step,
 * CheckGuideStepsEnd ends it, and ChangeToNext moves on or closes the overlay. Coroutines and
 * overlay callbacks can finish late, so stepSerial marks which step they belong to. Update
 * suspends a lesson that loses its target and resumes it later. GuideInit must run first, as it
 * loads the groups and states.
 */
#include "quests/GuideManager_S.h"

#include <algorithm>
#include <exception>

#include "board/AppRun.h"
#include "devtools/DebugManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "quests/GuideConst.h"
#include "quests/GuideScreen.h"
#include "quests/GuideStep.h"
#include "quests/GuideView.h"
#include "ui/GameUIUtils.h"

namespace {

// ReadGuideStateList reads the store under this key directly, while SaveGuideStateList writes
// through CommonDataManager.
constexpr const char* kStateKey = "guide_state_dic_s";

std::string Flag(bool value) { return value ? "true" : "false"; }

// Null while the tables are not available; GuideInit then leaves guideStepModels as it is.
const GuideManager_S::Groups* SceneGroups() {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return nullptr;
  return &tables->GuideStepModels();
}

}  // namespace

// The order matters: the groups are copied before the states are read, because the states are
// created from and checked against them, and the waiting groups come last because they are judged
// by those states.
void GuideManager_S::GuideInit() {
  CommonDataManager& saved = CommonDataManager::Instance();
  const std::string guideVersion = saved.GuideVersionCode();
  // A differing saved version is not overwritten below, so the same mismatch is found again on the
  // next start.
  if (!guideVersion.empty() && guideVersion != GuideDefine::GUDIE_VERSION) SetGuideEndTag();
  const std::string installVersion = saved.VersionCode();
  // A store that carries another app version but no tutorial version was in use without this
  // tutorial data, so the player is not treated as new.
  if (!installVersion.empty() && installVersion != AppRun::AppVersion() && guideVersion.empty()) {
    SetGuideEndTag();
  }
  if (guideVersion.empty()) saved.SetGuideVersionCode(GuideDefine::GUDIE_VERSION);
  DebugManager& debug = DebugManager::Instance();
  if (debug.IsDebug() && debug.IsOn(DebugName::IsSkipInitGuide_10)) SetGuideEndTag();
  if (const Groups* groups = SceneGroups()) guideStepModels = *groups;
  ReadGuideStateList();
  RestoreWaitingGroups();
}

// Rebuilds the queue from two sources: the saved list first, in its saved order, then the groups
// whose step states show that they were begun but not finished.
void GuideManager_S::RestoreWaitingGroups() {
  waitingGroups.clear();
  if (HadShowGuideView()) return;
  const std::string text = CommonDataManager::Instance().GuideWaitingGroups();
  if (!text.empty()) {
    const auto json = engine::JsonText::TryParse(text);
    if (json && json->is_array()) {
      for (const engine::Json& id : *json) {
        if (id.is_number_integer()) AddWaitingGroup(id.get<int>());
      }
    } else {
      engine::Log::Warning("The tutorial's waiting lessons do not read; they are dropped");
    }
  }
  // A lesson the main screen started and a kill or quit cut short: nothing
  // triggers it again, so it resumes at its first unfinished step once the
  // main screen is free.
  for (const auto& [group, steps] : guideStepModels) {
    if (group == GuideConst::ENTER_GAME || !GuideConst::PlaysOnMainScreen(group)) continue;
    bool begun = false;
    int firstUnfinished = GuideConst::INVAILD;
    for (const auto& step : steps) {
      const GuideStateModel* state = StateOf(step->guide_id);
      if (state == nullptr) continue;
      // Example: with step 15 done and step 16 in show, the group counts as begun and its first
      // unfinished step is 16. A step that was in show when the game stopped counts as unfinished.
      begun = begun || state->InShow || state->HadShow;
      if (!state->HadShow && firstUnfinished == GuideConst::INVAILD) firstUnfinished = step->guide_id;
    }
    // Only where the step can be reached again: on the main screen, or in a
    // window the sequencer can open again by itself.
    const bool reachable = GuideScreen::PlaysOnMainScreen(firstUnfinished) || GuideScreen::WindowOf(firstUnfinished);
    if (begun && firstUnfinished != GuideConst::INVAILD && reachable) AddWaitingGroup(group);
  }
  SaveWaitingGroups();
  // One StartWaitingGroups routine serves the whole queue; the flag keeps a second one from
  // starting.
  if (!waitingGroups.empty() && !isWaitingForMainScreen) {
    isWaitingForMainScreen = true;
    StartRoutine(StartWaitingGroups());
  }
}

// Keeps the order of arrival and holds each group once, so a trigger that fires repeatedly does
// not queue its lesson twice.
void GuideManager_S::AddWaitingGroup(int id) {
  if (std::find(waitingGroups.begin(), waitingGroups.end(), id) == waitingGroups.end()) waitingGroups.push_back(id);
}

void GuideManager_S::SaveWaitingGroups() {
  engine::Json json = engine::Json::array();
  for (int id : waitingGroups) json.push_back(id);
  // An empty queue is stored as an empty string, which RestoreWaitingGroups takes as nothing to
  // read.
  CommonDataManager::Instance().SetGuideWaitingGroups(waitingGroups.empty() ? std::string() : engine::JsonText::Write(json));
}

// Remembers a trigger without starting anything: the group enters the saved queue and is played by
// a wait routine that is already running or by one started later. Unknown groups and groups with
// every step done are ignored.
void GuideManager_S::KeepTrigger(int id) {
  if (HadShowGuideView() || !guideStepModels.Contains(id)) return;
  const auto& steps = *guideStepModels.Find(id);
  const bool done = std::all_of(steps.begin(), steps.end(), [this](const auto& step) { return CheckGuideHadShow(step->guide_id); });
  if (done) return;
  AddWaitingGroup(id);
  SaveWaitingGroups();
}

// Ends in one of three ways: nothing saved creates a default state for every step, a readable map
// is adopted, and an unreadable or incomplete one switches the tutorial off.
void GuideManager_S::ReadGuideStateList() {
  std::string text;
  try {
    // The raw text: a map that does not read switches the tutorial off and
    // stays as it was, rather than starting the tutorial over.
    text = CustomPlayerPrefs::Instance().GetValue(kStateKey, std::string(), true, true);
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("The tutorial's saved steps do not read; the tutorial is off: ") + error.what());
    SetGuideEndTag();
    return;
  }
  if (text.empty()) {
    guideStateModels = {};
    for (const auto& [group, steps] : guideStepModels) {
      for (const auto& step : steps) guideStateModels.Set(std::to_string(step->guide_id), GuideStateModel{});
    }
    SaveGuideStateList();
    return;
  }
  // Parsed into a local map, so an error halfway through leaves guideStateModels untouched.
  engine::OrderedMap<std::string, GuideStateModel> parsed;
  try {
    const engine::Json json = engine::JsonText::Parse(text);
    if (!json.is_object()) throw std::invalid_argument("not a JSON object");
    for (const auto& [id, state] : json.items()) parsed.Set(id, GuideStateModel::FromJson(state));
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("The tutorial's saved steps do not read; the tutorial is off: ") + error.what());
    SetGuideEndTag();
    return;
  }
  guideStateModels = std::move(parsed);
  // Every step of the tables needs a saved state. If the tables gained a step since the save, the
  // tutorial ends here; saved states of steps no longer in the tables do no harm and are kept.
  for (const auto& [group, steps] : guideStepModels) {
    for (const auto& step : steps) {
      if (!guideStateModels.Contains(std::to_string(step->guide_id))) {
        SetGuideEndTag();
        return;
      }
    }
  }
  SaveGuideStateList();
}

void GuideManager_S::SaveGuideStateList() {
  engine::Json json = engine::Json::object();
  for (const auto& [id, state] : guideStateModels) json[id] = state.ToJson();
  CommonDataManager::Instance().SetGuideStateDic_S(engine::JsonText::Write(json));
}

// Sets both finished flags, which also runs the actions waiting for the opening tutorial. The step
// states are not changed, so code that asks whether the tutorial is over must test
// HadShowGuideView and not the states.
void GuideManager_S::SetGuideEndTag() {
  SetHadShowInitGuideView(true);
  SetHadShowGuideView(true);
  CommonDataManager& saved = CommonDataManager::Instance();
  saved.SetIsFreeBonusGuideShowed(true);
  saved.SetIsNewPlaneTipShow(false);
}

void GuideManager_S::SetState(int guideId, GuideStateModel state) {
  guideStateModels.Set(std::to_string(guideId), state);
  SaveGuideStateList();
  // A step's state reaches the disk with it: a kill right after a step (the
  // merge that opens the New Plane window) must not bring back a step whose
  // work is already saved, such as a merge of planes that are merged.
  CustomPlayerPrefs::Instance().SaveToDisk(true);
}

const GuideStateModel* GuideManager_S::StateOf(int guideId) const {
  return guideStateModels.Find(std::to_string(guideId));
}

void GuideManager_S::SetGuideHadShowForTesting(int guideId) { SetState(guideId, GuideStateModel::Done()); }

// With isMainScene set, a request made outside the main scene is refused and not queued.
bool GuideManager_S::CheckGuideEnter(int guideId, bool isMainScene) {
  enterRequests.push_back("CheckGuideEnter(" + std::to_string(guideId) + "," + Flag(isMainScene) + ")");
  if (isMainScene && !LevelManager::Instance().IsMainScene()) return false;
  return CheckGuideEnter(guideId);
}

// True means that the group was started or queued, not that it is already on screen. A group whose
// first step is untouched is caught by the first test, a partly played one by the second.
bool GuideManager_S::CheckGuideEnter(int id) {
  if (HadShowGuideView()) return false;
  if (CheckGuideNew(id)) return true;
  return CheckGuideNotEnd(id);
}

bool GuideManager_S::CheckGuideNew(int id) {
  const auto* steps = guideStepModels.Find(id);
  if (steps == nullptr || steps->empty()) return false;
  const GuideStateModel* first = StateOf(steps->front()->guide_id);
  if (first == nullptr || !first->NoShow) return false;
  StartOrWait(id);
  return true;
}

bool GuideManager_S::CheckGuideNotEnd(int id) {
  const auto* steps = guideStepModels.Find(id);
  if (steps == nullptr) return false;
  // Example: step 15 done and step 16 still in show fails CheckGuideNew, since the first step is
  // no longer new, but is found here.
  for (const auto& step : *steps) {
    const GuideStateModel* state = StateOf(step->guide_id);
    if (state != nullptr && (state->InShow || state->NoShow)) {
      StartOrWait(id);
      return true;
    }
  }
  return false;
}

// Starts the group at once if it does not belong to the main screen, if another group is running,
// or if the main screen is free. Otherwise the group is queued, and the queue is saved so that the
// trigger survives a restart.
void GuideManager_S::StartOrWait(int id) {
  // A group that runs is switched at once, as a trigger always does; only a
  // start from idle waits for the covering window to go.
  if (!GuideConst::PlaysOnMainScreen(id) || !isCloseEnded || GuideScreen::MainScreenIsFree()) {
    ShowGuideList(id);
    return;
  }
  AddWaitingGroup(id);
  SaveWaitingGroups();
  if (isWaitingForMainScreen) return;
  isWaitingForMainScreen = true;
  StartRoutine(StartWaitingGroups());
}

// Plays the queue front to back, testing once per frame. Starting a group clears isCloseEnded, so
// the next one waits until that lesson has closed.
engine::Routine GuideManager_S::StartWaitingGroups() {
  while (!waitingGroups.empty()) {
    co_await engine::NextFrame{};
    if (HadShowGuideView()) {
      waitingGroups.clear();
      SaveWaitingGroups();
      break;
    }
    if (!isCloseEnded || !LevelManager::Instance().IsMainScene() || !GuideScreen::MainScreenIsFree()) continue;
    const int id = waitingGroups.front();
    // Taken out before it is started, so a group that turns out to be finished is dropped instead
    // of being tried every frame.
    waitingGroups.erase(waitingGroups.begin());
    SaveWaitingGroups();
    // Asked again: the group may have been played meanwhile.
    if (CheckGuideEnter(id)) OpenWindowOfCurrentStep();
  }
  // No frame passes between the last look at the queue and this line, so a group added later finds
  // the flag clear and starts a new routine.
  isWaitingForMainScreen = false;
}

// A resumed lesson can begin in the middle, at a step that points into a window the player would
// normally have opened in the step before. That window is opened here unless it already shows.
void GuideManager_S::OpenWindowOfCurrentStep() {
  if (isCloseEnded || currentIndex < 0 || currentIndex >= static_cast<int>(currentGuideSteps.size())) return;
  const auto window = GuideScreen::WindowOf(CurrentGuide());
  if (window && !GameUIUtils::IsShowWindow(*window)) GameUIUtils::OnShowWindow(*window);
}

// The id must name a loaded group with an unfinished step, which the callers have established. A
// running lesson is replaced, and the new one begins at its first step not yet done: with 15 done
// and 16 in show, at index 1.
void GuideManager_S::ShowGuideList(int id) {
  if (auto waiting = std::find(waitingGroups.begin(), waitingGroups.end(), id); waiting != waitingGroups.end()) {
    waitingGroups.erase(waiting);
    SaveWaitingGroups();
  }
  if (id == suspendedGroup) suspendedGroup = GuideConst::INVAILD;
  // Must run before the fields below change: it uses the old step list, index and isCloseEnded to
  // tell the overlay which step to drop.
  AbandonCurrentStep();
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_GuideView);
  isCloseEnded = false;
  isPause = false;
  currentGuideSteps = *guideStepModels.Find(id);
  currentIndex = 0;
  for (std::size_t index = 0; index < currentGuideSteps.size(); ++index) {
    const GuideStateModel* state = StateOf(currentGuideSteps[index]->guide_id);
    if (state != nullptr && (state->NoShow || state->InShow)) {
      currentIndex = static_cast<int>(index);
      showRoutine = StartRoutine(ShowGuideStep());
      return;
    }
  }
}

void GuideManager_S::AbandonCurrentStep() {
  if (showRoutine) StopRoutine(showRoutine);
  isWaitingForMainScreenStep = false;
  showRoutine = {};
  // Callbacks that captured the old number no longer match and do nothing.
  ++stepSerial;
  const int current = CurrentGuide();
  if (current == -1 || isCloseEnded) return;
  if (GuideView* view = guideView.Get()) view->AbandonGuide(current);
}

// Runs as a coroutine: it waits until the step can be seen, saves it as shown and hands it to the
// overlay. Inputs are not routed to the step until the overlay reports that its entrance has
// started.
engine::Routine GuideManager_S::ShowGuideStep() {
  isEnterStarted = false;
  const int serial = ++stepSerial;
  co_await engine::NextFrame{};
  if (currentIndex < 0 || currentIndex >= static_cast<int>(currentGuideSteps.size())) co_return;
  const int id = currentGuideSteps[static_cast<std::size_t>(currentIndex)]->guide_id;
  // A step on the main screen waits while a window covers it or is about
  // to (the new-plane window of the merge that ended the last step, a
  // level-up, a queued reward): its hole and hand would point under it.
  // The mask stays open meanwhile, so the window can be used.
  while (GuideScreen::PlaysOnMainScreen(id) && !GuideScreen::MainScreenIsFree()) {
    isWaitingForMainScreenStep = true;
    co_await engine::NextFrame{};
    // The tutorial was switched off during the wait; Update closes the overlay and resets the
    // waiting flag through AbandonCurrentStep.
    if (HadShowGuideView()) co_return;
  }
  isWaitingForMainScreenStep = false;
  // Such a step is recorded as done and skipped without appearing, so the lesson does not stop at
  // a hint that cannot be followed.
  if (GuideScreen::HasNothingToTap(id)) {
    SetState(id, GuideStateModel::Done());
    ChangeToNext();
    co_return;
  }
  // Saved before the entrance, so a lesson cut short from here on is recognised as begun by
  // RestoreWaitingGroups.
  SetState(id, GuideStateModel::Shown());
  if (GuideView* view = guideView.Get()) {
    engine::Ref<GuideManager_S> self(this);
    view->ShowGuide(id, [self, serial] {
      GuideManager_S* sequencer = self.Get();
      if (sequencer != nullptr && sequencer->stepSerial == serial) sequencer->isEnterStarted = true;
    });
  }
}

// Accepts either the group's id or the id of the current step. While step 16 of group 15 shows, 15
// and 16 end it; another step's id is ignored, as is a group that is not running.
void GuideManager_S::CheckGuideStepsEnd(int guideId, bool isPauseOnEnd, bool isImmediately) {
  stepEndRequests.push_back("CheckGuideStepsEnd(" + std::to_string(guideId) + "," + Flag(isPauseOnEnd) + "," +
                            Flag(isImmediately) + ")");
  if (isCloseEnded || HadShowGuideView()) return;
  const int group = GetGuideIDConstById(guideId);
  if (guideId != group && guideId != CurrentGuide()) return;
  if (currentGuideSteps.empty() || currentGuideSteps.front()->guide_id != group) return;
  // A step already ended (held, or closing) cannot end twice.
  const GuideStateModel* state = StateOf(CurrentGuide());
  if (CurrentGuide() == -1 || (state != nullptr && state->HadShow)) return;
  // Set before the step closes, because ChangeToNext reads it when the closing is finished.
  isPause = isPauseOnEnd;
  GuideStepEnd(isImmediately);
}

void GuideManager_S::GuideStepEnd(bool isImmediately) {
  const int id = CurrentGuide();
  // Saved before the closing animation, so a stop during the animation does not bring the step
  // back.
  SetState(id, GuideStateModel::Done());
  GuideView* view = guideView.Get();
  if (view == nullptr) return;
  engine::Ref<GuideManager_S> self(this);
  // If another group takes over while the step closes, the number has moved on and the late
  // callback cannot advance the new group.
  const int serial = stepSerial;
  view->CloseGuide(
      id,
      [self, serial] {
        GuideManager_S* sequencer = self.Get();
        if (sequencer != nullptr && sequencer->stepSerial == serial) sequencer->ChangeToNext();
      },
      isImmediately);
}

void GuideManager_S::ChangeToNext() {
  // A held lesson stays on its ended step, with only the mask emptied, until GuideNext releases
  // it.
  if (isPause) {
    if (GuideView* view = guideView.Get()) view->EmptyScreenMask();
    return;
  }
  // Steps follow in table order; the saved state of the next one is not consulted.
  ++currentIndex;
  isEnterStarted = false;
  if (currentIndex < static_cast<int>(currentGuideSteps.size())) {
    showRoutine = StartRoutine(ShowGuideStep());
    return;
  }
  ++stepSerial;
  isEnterStarted = true;
  isCloseEnded = true;
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_GuideView);
}

// Watches the lesson every frame. When idle it looks for a suspended lesson to resume; otherwise
// it closes the overlay if the tutorial was switched off, or suspends the lesson if the current
// step has lost its target.
void GuideManager_S::Update() {
  if (isCloseEnded) {
    ResumeSuspendedLesson();
    return;
  }
  if (HadShowGuideView()) {
    CloseOverlayWithoutLesson();
    return;
  }
  // No target check during the entrance, when the target may not be found yet, or while the lesson
  // is held on a step that is done.
  if (!isEnterStarted || isPause) return;
  const GuideView* view = guideView.Get();
  const int id = CurrentGuide();
  const GuideStep* step = view != nullptr ? view->StepOf(id) : nullptr;
  const GuideStateModel* state = StateOf(id);
  if (step == nullptr || state == nullptr || !state->InShow || !step->TargetGone()) return;
  SuspendLesson(*step);
}

// The step keeps its in-show state, so ShowGuideList later starts again at this same step. Its
// data is copied before the overlay that provides it is closed.
void GuideManager_S::SuspendLesson(const GuideStep& step) {
  engine::Log::Info("Tutorial step " + std::to_string(step.ID()) + " lost its target; its lesson waits for it");
  suspendedGroup = currentGuideSteps.front()->guide_id;
  suspendedStep = step.ID();
  suspendedTarget = step._TargetCenter;
  suspendedWindowClosed = false;
  CloseOverlayWithoutLesson();
}

// Ends the lesson on screen without marking a step as done, and clears a hold so that it does not
// carry over to the next lesson.
void GuideManager_S::CloseOverlayWithoutLesson() {
  AbandonCurrentStep();
  ++stepSerial;
  isPause = false;
  isEnterStarted = true;
  isCloseEnded = true;
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_GuideView);
}

// A step inside a window resumes when that window has been seen closed and is open again. A step
// on the main screen resumes when its target is active and nothing covers the screen. If the step
// was finished meanwhile, or the tutorial is over, the suspension is dropped.
void GuideManager_S::ResumeSuspendedLesson() {
  if (suspendedGroup == GuideConst::INVAILD) return;
  const GuideStateModel* state = StateOf(suspendedStep);
  if (HadShowGuideView() || state == nullptr || state->HadShow) {
    suspendedGroup = GuideConst::INVAILD;
    suspendedTarget = {};
    return;
  }
  if (const auto window = GuideScreen::WindowOf(suspendedStep)) {
    // The window that closed may still count as shown for the rest of its
    // frame: only a new opening brings the lesson back.
    if (!GameUIUtils::IsShowWindow(*window)) {
      suspendedWindowClosed = true;
      return;
    }
    if (!suspendedWindowClosed) return;
  } else {
    const engine::GameObject* target = suspendedTarget.Get();
    if (target == nullptr || !target->ActiveInHierarchy() || !GuideScreen::MainScreenIsFree()) return;
  }
  // Copied first, because the field is cleared before the group starts.
  const int group = suspendedGroup;
  suspendedGroup = GuideConst::INVAILD;
  suspendedTarget = {};
  ShowGuideList(group);
}

// Releases a lesson held by CheckGuideStepsEnd. Unlike there, only the id of the held step counts,
// not the group's id.
void GuideManager_S::GuideNext(int id) {
  enterRequests.push_back("GuideNext(" + std::to_string(id) + ")");
  if (HadShowGuideView() || !isPause || id != CurrentGuide()) return;
  isPause = false;
  ChangeToNext();
}

// Offers an input to the current step. False leaves the input to the caller, and that is the
// answer whenever no step is ready to take it.
bool GuideManager_S::CheckGuideLogic(engine::Ref<engine::Object> sender, SourceOperate source,
                                     const std::vector<std::any>& objs) {
  logicRequests.push_back("CheckGuideLogic(" + std::to_string(static_cast<int>(source)) + ")");
  // -1 means no forced answer; 1 forces true and other values force false.
  if (forcedLogicAnswer != -1) return forcedLogicAnswer == 1;
  GuideView* view = guideView.Get();
  if (!isEnterStarted || HadShowGuideView() || view == nullptr ||
      currentIndex >= static_cast<int>(currentGuideSteps.size()) || currentIndex < 0) {
    return false;
  }
  return view->CheckGuideEventManager(sender, source, CurrentGuide(), objs);
}

bool GuideManager_S::CheckGuideHadShow(int guideID) const {
  const GuideStateModel* state = StateOf(guideID);
  return state != nullptr && state->HadShow;
}

// Static, so it searches the tables and not the manager's own copy. Example: 16 gives 15 if group
// 15 lists step 16; an id found in no group gives -1.
int GuideManager_S::GetGuideIDConstById(int id) {
  const Groups* groups = SceneGroups();
  if (groups == nullptr) return GuideConst::INVAILD;
  for (const auto& [group, steps] : *groups) {
    for (const auto& step : steps) {
      if (step->guide_id == id) return group;
    }
  }
  return GuideConst::INVAILD;
}

// -1 before the first lesson and after one has run to its end, when the index equals the number of
// steps.
int GuideManager_S::CurrentGuide() const {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(currentGuideSteps.size())) return -1;
  return currentGuideSteps[static_cast<std::size_t>(currentIndex)]->guide_id;
}

bool GuideManager_S::HadShowGuideView() const { return CommonDataManager::Instance().GuideHadShow(); }

void GuideManager_S::SetHadShowGuideView(bool value) { CommonDataManager::Instance().SetGuideHadShow(value); }

bool GuideManager_S::HadShowInitGuideView() const { return CommonDataManager::Instance().InitGuideHadShow(); }

// Setting it to true also runs the queued actions, each once; setting it to false leaves them
// queued.
void GuideManager_S::SetHadShowInitGuideView(bool value) {
  CommonDataManager::Instance().SetInitGuideHadShow(value);
  if (!value) return;
  // The list is emptied before the actions run, so an action may register another or set the flag
  // again without disturbing this loop or running twice.
  const auto waiting = std::move(afterOpeningTutorial);
  afterOpeningTutorial.clear();
  for (const auto& action : waiting) action();
}

// Runs the action at once if the opening tutorial is already over, otherwise keeps it until the
// flag is set.
void GuideManager_S::WhenOpeningTutorialEnds(std::function<void()> action) {
  if (HadShowInitGuideView()) {
    action();
    return;
  }
  afterOpeningTutorial.push_back(std::move(action));
}

void GuideManager_S::SetIsGDPRShow(bool value) {
  isGdprShow = value;
  if (GuideView* view = guideView.Get()) view->SetGDPRMask(value);
}

// The overlay is held as a Ref and looked up at each use, so the manager copes with a lesson whose
// overlay is absent.
void GuideManager_S::SetGuideView(GuideView* view) { guideView = engine::Ref<GuideView>(view); }

GuideView* GuideManager_S::CurrentGuideView() const { return guideView.Get(); }
