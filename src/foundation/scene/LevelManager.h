#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "foundation/Singleton.h"
#include "ui/SplashType.h"

// Which of the four boards is on screen: the main scene or one of the three
// event scenes. GetCurrentLevel reads the active scene's name and remembers
// the answer; the Is* queries answer from that memory, so they are as fresh as
// the last GetCurrentLevel call (every per-scene save access makes one).
//
// A switch to another board is a routine queued on the main-thread
// dispatcher, so it survives the scene load it starts: it closes every
// window, shows the board's splash, loads the board's scene and, on the
// first frame on which that scene is active, clears the scene state, makes
// the board's managers current, sets up the quests, opens the main window
// and reports the entry; 0.3 s later it announces that the board's data is
// loaded. Until the new scene is active the old board stays current, so
// saves made meanwhile go to the old board's keys.
class LevelManager : public Singleton<LevelManager> {
 public:
  enum class LevelId : int { level_1 = 1, level_2 = 2, level_3 = 3, level_4 = 4 };

  static constexpr const char* MAIN_SCENE_NAME = "MainScene";
  static constexpr const char* SPACE_EVENT_SCENE_NAME = "SpaceEventScene";
  static constexpr const char* WAR_EVENT_SCENE_NAME = "WarEventScene";
  static constexpr const char* REVOLUTION_EVENT_SCENE_NAME = "RevolutionEventScene";

  // Any scene name other than the three event scenes (an empty one included)
  // is the main board.
  LevelId GetCurrentLevel();
  // The scene name of a level id; "" for an id outside 1 to 4.
  static std::string GetLevelName(LevelId level);

  bool IsMainScene() const { return currentLevelId == LevelId::level_1; }
  bool IsEventScene() const { return currentLevelId != LevelId::level_1; }
  bool IsSpaceEvent() const { return currentLevelId == LevelId::level_2; }
  bool IsWarEvent() const { return currentLevelId == LevelId::level_3; }
  bool IsRevolutionEvent() const { return currentLevelId == LevelId::level_4; }

  // Queues the switch to `level` (1 to 4); a switch to the level on screen
  // does nothing at all.
  void SwitchSences(LevelId level);
  // Queues the announcement CMD_ON_SCENE_DATA_LOADED 0.3 s of game time after
  // the dispatcher starts it.
  void OnSceneDataLoaded();
  // The loading screen of a board's entry; EnterMain outside 1 to 4.
  static SplashType SplashTypeOf(LevelId level);

  static constexpr float SCENE_DATA_LOADED_DELAY = 0.3f;

 private:
  friend class foundation::BasicSingleton<LevelManager, foundation::GameSingletonFamily>;
  LevelManager() = default;

  static engine::Routine SwitchRoutine(LevelId level);
  static engine::Routine LoadSceneRoutine(LevelId level);
  static engine::Routine SceneDataLoadedRoutine();
  static void BuildScene(LevelId level);

  LevelId currentLevelId = LevelId::level_1;
};
