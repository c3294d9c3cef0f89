#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "online/BaseEventLogger.h"

// The one entry through which the features log named events to the package
// analytics services: it forwards every call to each of its loggers in order
// (the statistics logger, then the social network's). It keeps, batches and
// samples nothing; until Init its list is empty and every call reaches no
// logger. Nothing is caught: a logger's exception ends that call's fan-out
// and reaches the caller. Main thread only.
class EventLogger : public Singleton<EventLogger> {
 public:
  // The marker by which the log console tells event lines from other lines.
  static inline const std::string EVENT_TATIL = "eventName :";

  // Rebuilds the list with new loggers and starts each with the channel.
  static void Init(const std::string& channel);
  // Outside the main scene the key carries the active scene's name and "_"
  // in front; every logger gets the same key.
  static void LogEventByScene(const std::string& eventName, const std::string& key, const std::string& value);
  // The same without the scene prefix.
  static void LogEventTotal(const std::string& eventName, const std::string& key, const std::string& value);
  static void LogEventValue(const std::string& eventName, const std::string& key, const std::string& value,
                            std::int32_t count);
  // For each logger finishes "plane_" + (level - 1) and starts "plane_" +
  // level, then logs ("plane_level", "level", level). A level that is no
  // number throws before any logger is called.
  static void StartLevel(const std::string& level);
  static void FinishLevel(const std::string& level);
  static void BuyDiamond(double cash, const std::string& item, double price);
  // The first logger's (the statistics SDK's) device information; "" before Init.
  static std::string GetDeviceInfo();

  std::vector<std::unique_ptr<BaseEventLogger>>& EventLoggers() { return loggers; }

 private:
  friend class foundation::BasicSingleton<EventLogger, foundation::GameSingletonFamily>;
  EventLogger() { loggers.reserve(3); }

  std::vector<std::unique_ptr<BaseEventLogger>> loggers;
};
