#pragma once

#include <string>

// One analytics event as the loggers were handed it.
struct LoggedEvent {
  std::string event;
  std::string parameterName;
  std::string parameterValue;

  friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};
