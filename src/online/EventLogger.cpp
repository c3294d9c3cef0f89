#include "online/EventLogger.h"

#include "engine/core/Runtime.h"
#include "online/EventJournal.h"
#include "engine/scene/SceneManager.h"
#include "foundation/scene/LevelManager.h"

namespace {

struct LoggerState {
  std::string key;
  EventJournal logged;
};

LoggerState& State() {
  static LoggerState state;
  return state;
}

void Keep(LoggedEvent event) { State().logged.Add(std::move(event)); }

}  // namespace

void EventLogger::Init(const std::string& key) { State().key = key; }

void EventLogger::LogEventByScene(const std::string& event, const std::string& name, const std::string& value) {
  std::string sceneName;
  if (engine::Runtime::HasCurrent()) sceneName = engine::SceneManager::Current().ActiveSceneName();
  const bool mainScene = sceneName.empty() || sceneName == LevelManager::MAIN_SCENE_NAME;
  Keep({event, mainScene ? name : sceneName + "_" + name, value});
}

void EventLogger::LogEventTotal(const std::string& event, const std::string& name, const std::string& value) {
  Keep({event, name, value});
}

void EventLogger::StartLevel(const std::string& level) { LogEventTotal("plane_level", "level", level); }

const std::string& EventLogger::Key() { return State().key; }
const std::deque<LoggedEvent>& EventLogger::Logged() { return State().logged.Entries(); }
