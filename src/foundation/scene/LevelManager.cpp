/*
 * Maps the active scene's name to one of the four board ids and back, and passes on the id of the
 * running timed event. GetCurrentLevel stores its answer in the instance, while the event source
 * is one function shared by the static methods and called afresh for each question.
 */
#include "foundation/scene/LevelManager.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

std::string ActiveSceneName() {
  // With no current runtime the name is empty, which GetCurrentLevel takes for the main board.
  if (!engine::Runtime::HasCurrent()) return {};
  return engine::SceneManager::Current().ActiveSceneName();
}

std::function<std::optional<std::string>()>& TimedEventSource() {
  static std::function<std::optional<std::string>()> source;
  return source;
}

}  // namespace

LevelManager::LevelId LevelManager::GetCurrentLevel() {
  const std::string name = ActiveSceneName();
  if (name == SPACE_EVENT_SCENE_NAME) {
    currentLevelId = LevelId::level_2;
  } else if (name == WAR_EVENT_SCENE_NAME) {
    currentLevelId = LevelId::level_3;
  } else if (name == REVOLUTION_EVENT_SCENE_NAME) {
    currentLevelId = LevelId::level_4;
  } else {
    currentLevelId = LevelId::level_1;
  }
  return currentLevelId;
}

std::string LevelManager::GetLevelName(LevelId level) {
  switch (level) {
    case LevelId::level_1:
      return MAIN_SCENE_NAME;
    case LevelId::level_2:
      return SPACE_EVENT_SCENE_NAME;
    case LevelId::level_3:
      return WAR_EVENT_SCENE_NAME;
    case LevelId::level_4:
      return REVOLUTION_EVENT_SCENE_NAME;
  }
  // Reached only by a number cast to LevelId that matches no enumerator.
  return {};
}

std::optional<std::string> LevelManager::CurrentTimedEventId() {
  return TimedEventSource() ? TimedEventSource()() : std::nullopt;
}

void LevelManager::SetTimedEventSource(std::function<std::optional<std::string>()> source) {
  TimedEventSource() = std::move(source);
}
