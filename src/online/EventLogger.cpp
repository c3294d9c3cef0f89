/*
 * Passes each analytics event on to a list of loggers that Init fills. Until Init has run the list
 * is empty, so events are dropped without an error. Scene events get a key prefixed with the
 * active scene; totals keep the key as given.
 */
#include "online/EventLogger.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "foundation/ConvertUtil.h"
#include "foundation/scene/LevelManager.h"
#include "online/FacebookLogger.h"
#include "online/UmengEventLogger.h"

namespace {

std::string SceneKey(const std::string& key) {
  LevelManager& levels = LevelManager::Instance();
  levels.GetCurrentLevel();
  // In the main scene, or without a running engine to ask for a scene, the key stays plain.
  // Elsewhere a scene "Ice" turns "level" into "Ice_level".
  if (levels.IsMainScene() || !engine::Runtime::HasCurrent()) return key;
  return engine::SceneManager::Current().ActiveSceneName() + "_" + key;
}

}  // namespace

void EventLogger::Init(const std::string& channel) {
  auto& loggers = Instance().loggers;
  // Emptied first, so a second Init does not send each event twice.
  loggers.clear();
  // The order matters: GetDeviceInfo asks the first logger in the list.
  loggers.push_back(std::make_unique<UmengEventLogger>());
  loggers.push_back(std::make_unique<FacebookLogger>());
  for (const auto& logger : loggers) logger->Init(channel);
}

void EventLogger::LogEventByScene(const std::string& eventName, const std::string& key, const std::string& value) {
  const std::string sceneKey = SceneKey(key);
  for (const auto& logger : Instance().loggers) logger->LogEventbyScene(eventName, sceneKey, value);
}

void EventLogger::LogEventTotal(const std::string& eventName, const std::string& key, const std::string& value) {
  for (const auto& logger : Instance().loggers) logger->LogEventbyScene(eventName, key, value);
}

void EventLogger::LogEventValue(const std::string& eventName, const std::string& key, const std::string& value,
                                std::int32_t count) {
  for (const auto& logger : Instance().loggers) logger->LogEventValue(eventName, key, value, count);
}

void EventLogger::StartLevel(const std::string& level) {
  for (const auto& logger : Instance().loggers) {
    const std::int32_t number = ConvertUtil::Str2Int(level);
    // Entering a level closes the one before it. For "5" this finishes "plane_4" and then starts
    // "plane_5"; for "1" it finishes "plane_0".
    logger->FinishLevel("plane_" + std::to_string(number - 1));
    logger->StartLevel("plane_" + std::to_string(number));
  }
  LogEventByScene("plane_level", "level", level);
}

void EventLogger::FinishLevel(const std::string& level) {
  // The name goes through unchanged, without the "plane_" prefix that StartLevel adds.
  for (const auto& logger : Instance().loggers) logger->FinishLevel(level);
}

void EventLogger::BuyDiamond(double cash, const std::string& item, double price) {
  for (const auto& logger : Instance().loggers) logger->BuyDiamond(cash, item, price);
}

std::string EventLogger::GetDeviceInfo() {
  const auto& loggers = Instance().loggers;
  // The empty check is needed because front() on an empty container is undefined; before Init the
  // answer is "".
  return loggers.empty() ? std::string() : loggers.front()->GetDeviceInfo();
}
