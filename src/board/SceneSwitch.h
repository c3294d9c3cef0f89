#pragma once

#include "engine/routine/Routine.h"
#include "foundation/scene/LevelManager.h"
#include "ui/SplashType.h"

// The switch from the board on screen to another. A switch is a routine
// queued on the main-thread dispatcher, so it survives the scene load it
// starts: it closes every window, shows the board's splash, loads the board's
// scene and, on the first frame on which that scene is active, clears the
// scene state, makes the board's managers current, sets up the quests, opens
// the main window and reports the entry; 0.3 s later it announces that the
// board's data is loaded. Until the new scene is active the old board stays
// current (LevelManager), so saves made meanwhile go to the old board's keys.
class SceneSwitch {
 public:
  using LevelId = LevelManager::LevelId;

  // Queues the switch to `level` (1 to 4); a switch to the level on screen
  // does nothing at all.
  static void SwitchSences(LevelId level);
  // Queues the announcement CMD_ON_SCENE_DATA_LOADED 0.3 s of game time after
  // the dispatcher starts it.
  static void OnSceneDataLoaded();
  // The loading screen of a board's entry; EnterMain outside 1 to 4.
  static SplashType SplashTypeOf(LevelId level);

  static constexpr float SCENE_DATA_LOADED_DELAY = 0.3f;

 private:
  static engine::Routine SwitchRoutine(LevelId level);
  static engine::Routine LoadSceneRoutine(LevelId level);
  static engine::Routine SceneDataLoadedRoutine();
  static void BuildScene(LevelId level);
};
