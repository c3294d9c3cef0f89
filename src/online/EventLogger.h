#pragma once

#include <deque>
#include <string>

#include "online/LoggedEvent.h"

// The front of the game's analytics events, sent to every event logger.
// Until the analytics services are wired in, the events are only kept, the
// oldest first to go, so that tests and the developer console can
// read what was logged.
class EventLogger {
 public:
  // Starts the loggers with the key (the analytics event group).
  static void Init(const std::string& key);
  // Outside the main scene the parameter name carries the active scene's
  // name and "_" in front.
  static void LogEventByScene(const std::string& event, const std::string& name, const std::string& value);
  static void LogEventTotal(const std::string& event, const std::string& name, const std::string& value);
  // Ends plane level (level - 1), starts `level` and logs ("plane_level", "level", level).
  static void StartLevel(const std::string& level);

  static const std::string& Key();
  static const std::deque<LoggedEvent>& Logged();
};
