#pragma once

#include <functional>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "quests/GuideManager_S.h"
#include "quests/GuideView.h"
#include "support/SavedPlanes.h"

namespace guide_testing {

// The real game, headless, as a new player meets it: in the tutorial, with
// the real Guide table and overlay. The splash's close starts the opening
// tutorial, as in the game.
class GuideFixture : public main_screen_testing::MainScreenFixture {
 protected:
  GuideFixture() { playTutorial = true; }

  // Boots and waits for the board like StartGame, but keeps the present
  // boxes' timer: the tutorial's box step ends through it.
  void StartWithBoxes();

  static GuideManager_S& Sequencer() { return GuideManager_S::Instance(); }
  static GuideView* Overlay() { return Sequencer().CurrentGuideView(); }
  static bool OverlayShown();

  // Steps frames until `done` holds, at most `seconds` of game time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 5.0);
  // Until `id` is the current step and its entrance has begun.
  bool WaitForStep(int id, double seconds = 5.0);
  // Taps the story panel (its text box), then lets the line close.
  void TapStoryPanel();
  void TapBuy();
  // A drag of a cell's plane to a point of the screen, then a short wait.
  void DragCellTo(int cell, engine::Vec2 to);
  static engine::Vec2 ScreenOfCell(int cell);
  // A point of the runway's top straight, inside the launch rectangle.
  static engine::Vec2 RunwayPoint() { return {540.0f, 960.0f + 614.0f}; }
  // Taps "Cool" on the new-plane window when it is up.
  void CloseUnlockWindow();
  // Waits for the level-up window and takes its reward with its button.
  void ClaimLevelUpWindow();
  // Closes the pop-up windows the queue holds, head first.
  void CloseQueuedWindows();
  // Fails unless step `id` comes.
  void ExpectStep(int id);
  // Step `id`, a story line, is read with a tap and `next` comes.
  void ReadLine(int id, int next);
  // "L<level>@<cell>" with "*" when flying, in dictionary order.
  static std::vector<std::string> PlaneList();

  using SavedPlane = testing_support::SavedPlane;
  // Before the start: the board's saved planes.
  static void SavePlanes(const std::vector<SavedPlane>& planes);
  // Before the start: the opening tutorial saved as done up to (not
  // including) step `id`, which a restart then shows.
  static void SaveOpeningDoneUpTo(int id);

  // The saved state of a step as "NoShow", "InShow" or "HadShow".
  static std::string SavedState(int id);
  // The saved step map as it stands in the save store.
  static std::string SavedMapText();
};

}  // namespace guide_testing
