#pragma once

#include <string>

// One analytics event as the loggers were handed it.
struct LoggedEvent {
  std::string event;
  std::string parameterName;
  std::string parameterValue;
  // The second parameter of the events that carry two.
  std::string secondName{};
  std::string secondValue{};

  friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};
