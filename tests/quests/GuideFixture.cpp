/*
 * Boots the game for the tutorial tests and gives them their hands and eyes: saved data to start
 * from, taps and drags aimed at live objects, and short texts that describe planes and steps. The
 * save helpers have to run before the boot, the input helpers after it, because those look up the
 * board, buttons and windows as they stand at that moment. Game time moves on only as the host
 * steps frames, so waits run through bounded frame loops, mostly RunUntil.
 */
#include "GuideFixture.h"

#include "board/Airport.h"
#include "board/UserDataManager.h"
#include "engine/core/Transform.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "support/SavedPlanes.h"
#include "ui/GameUIUtils.h"

namespace guide_testing {

bool GuideFixture::OverlayShown() { return GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_GuideView); }

void GuideFixture::StartWithBoxes() {
  Boot();
  bool started = false;
  // At most 600 frames, ten seconds at the 60 frames a second that RunUntil counts with. The board
  // is looked up anew each frame because it may not exist yet, and it counts as started once it
  // has cells.
  for (int frame = 0; frame < 600 && !started; ++frame) {
    host.Step();
    auto* board = engine::GameObject::FindObjectOfType<Airport>();
    started = board != nullptr && !board->AirportDic().empty();
  }
  ASSERT_TRUE(started) << "the board never started";
  for (int frame = 0; frame < 600 && GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_SplashView); ++frame) {
    host.Step();
  }
  // The splash's fade still takes the touches for a moment.
  host.RunFor(0.5);
}

// Needs the main screen to be up, since the button is found by its name and used unchecked.
void GuideFixture::TapBuy() {
  host.Tap(ScreenOf(*engine::GameObject::Find("BuyPlaneBtn")));
  host.RunFor(0.5);
}

// Needs a started board that has this cell. The point is worked out afresh on each call.
engine::Vec2 GuideFixture::ScreenOfCell(int cell) {
  auto* board = engine::GameObject::FindObjectOfType<Airport>();
  return ScreenOf(*board->AirportDic().at(cell).Get());
}

void GuideFixture::DragCellTo(int cell, engine::Vec2 to) {
  host.Drag(ScreenOfCell(cell), to);
  host.RunFor(0.5);
}

void GuideFixture::CloseUnlockWindow() {
  // The result is ignored on purpose: without a window the helper returns quietly below.
  RunUntil([] { return GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_UnlcockView); }, 3.0);
  engine::GameObject* root = GameUIUtils::GetWindowObject(Varkel::WindowID::WindowID_UnlcockView);
  if (root == nullptr) return;
  engine::Transform* cool = root->transform().FindDeep("CoolButton");
  ASSERT_NE(cool, nullptr);
  host.RunFor(2.0);
  host.Tap(ScreenOf(cool->gameObject()));
  host.RunFor(0.5);
}

void GuideFixture::ClaimLevelUpWindow() {
  // Unlike the new-plane window, this one has to come, and the helper returns only after it has
  // gone, so callers see the state after the claim.
  ASSERT_TRUE(RunUntil([] { return GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_LevelUpView); }));
  host.RunFor(1.5);
  engine::Transform* claim =
      GameUIUtils::GetWindowObject(Varkel::WindowID::WindowID_LevelUpView)->transform().FindDeep("CloseButton");
  ASSERT_NE(claim, nullptr);
  host.Tap(ScreenOf(claim->gameObject()));
  ASSERT_TRUE(RunUntil([] { return !GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_LevelUpView); }));
}

void GuideFixture::CloseQueuedWindows() {
  // The head is read again on each pass because closing a window changes the queue. Ten passes at
  // most keep a queue that refills from running for ever.
  for (int i = 0; i < 10 && !GameUIUtils::WindowsQueue().empty(); ++i) {
    GameUIUtils::OnCloseWindow(GameUIUtils::WindowsQueue().front().windowID);
    host.RunFor(0.5);
  }
}

void GuideFixture::ExpectStep(int id) {
  // A fatal assertion leaves only this function: the test is marked as failed, but the caller goes
  // on with its next line.
  ASSERT_TRUE(WaitForStep(id)) << "step " << id << " never came; at " << Sequencer().CurrentGuide();
}

void GuideFixture::ReadLine(int id, int next) {
  ExpectStep(id);
  TapStoryPanel();
  ExpectStep(next);
}

std::vector<std::string> GuideFixture::PlaneList() {
  std::vector<std::string> list;
  // The order is the dictionary's and not sorted by cell, and tests compare whole lists with it. A
  // flying level 2 plane of cell 0 reads "L2@0*".
  for (const auto& [key, plane] : InstanceManager::Instance().UserDataManager()->UserOwnedPlaneDic()) {
    list.push_back("L" + std::to_string(plane->OwnedPlaneLevel) + "@" + std::to_string(plane->OwnedPlanePos) +
                   (plane->IsInPlay ? "*" : ""));
  }
  return list;
}

void GuideFixture::SavePlanes(const std::vector<SavedPlane>& planes) {
  NativeDataManager::Instance().SetUserOwnedPlaneDic(testing_support::SavedPlanesJson(planes));
}

void GuideFixture::SaveOpeningDoneUpTo(int id) {
  static constexpr int kOpening[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14};
  engine::Json map = engine::Json::object();
  // Every step needs an entry, even those outside the opening, because a map that lacks one
  // switches the whole tutorial off. Id 56 is not in use.
  for (int step = 1; step <= 58; ++step) {
    if (step == 56) continue;
    map[std::to_string(step)] = GuideStateModel().ToJson();
  }
  // With id 6, steps 1 to 5 become done and the rest stay never shown. An id that is not in the
  // list, such as 0, never breaks the loop and marks all 13 as done.
  for (int step : kOpening) {
    if (step == id) break;
    map[std::to_string(step)] = GuideStateModel::Done().ToJson();
  }
  CommonDataManager::Instance().SetGuideStateDic_S(engine::JsonText::Write(map));
  // Has to be the version the game expects, as another one also turns the tutorial off.
  CommonDataManager::Instance().SetGuideVersionCode("v1.1.0");
}

bool GuideFixture::RunUntil(const std::function<bool()>& done, double seconds) {
  // Five seconds give 301 frames. The condition is tested before each step, so one that already
  // holds costs no frame, and once more after the last.
  const int frames = static_cast<int>(seconds * 60.0) + 1;
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) return true;
    host.Step();
  }
  return done();
}

bool GuideFixture::WaitForStep(int id, double seconds) {
  // The id alone is not enough: a step becomes current before its entrance begins, and input in
  // between is refused.
  return RunUntil([id] { return Sequencer().CurrentGuide() == id && Sequencer().IsEnterStarted(); }, seconds);
}

void GuideFixture::TapStoryPanel() {
  GuideView* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  engine::Transform* box = overlay->transform().Find("GuideAnim/IntroAnim/TextBox");
  ASSERT_NE(box, nullptr);
  // The line gets 0.6 seconds on screen before the tap. Only one frame follows it, so callers wait
  // for the next step themselves.
  host.RunFor(0.6);
  host.Tap(ScreenOf(box->gameObject()));
  host.Step();
}

std::string GuideFixture::SavedState(int id) {
  const GuideStateModel* state = Sequencer().StateOf(id);
  if (state == nullptr) return "<none>";
  // The furthest state is tested first. This asks the sequencer, while SavedMapText reads the text
  // in the save store.
  if (state->HadShow) return "HadShow";
  if (state->InShow) return "InShow";
  return state->NoShow ? "NoShow" : "<none of them>";
}

std::string GuideFixture::SavedMapText() {
  return CustomPlayerPrefs::Instance().GetValue("guide_state_dic_s", std::string(), true, true);
}

}  // namespace guide_testing
