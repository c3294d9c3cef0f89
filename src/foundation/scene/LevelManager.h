#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/Singleton.h"

// Which of the four boards is on screen: the main scene or one of the three
// event scenes. GetCurrentLevel reads the active scene's name and remembers
// the answer; the Is* queries answer from that memory, so they are as fresh as
// the last GetCurrentLevel call (every per-scene save access makes one).
// An event scene shows the board of the timed event running now, if one
// runs (CurrentTimedEventId). The switch to another board is SceneSwitch's.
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

  // The id of the timed event running now, asked of the events' owner
  // through the source installed as the game is put together; none while no
  // timed event runs (or no source is installed).
  static std::optional<std::string> CurrentTimedEventId();
  static void SetTimedEventSource(std::function<std::optional<std::string>()> source);

 private:
  friend class foundation::BasicSingleton<LevelManager, foundation::GameSingletonFamily>;
  LevelManager() = default;

  LevelId currentLevelId = LevelId::level_1;
};
