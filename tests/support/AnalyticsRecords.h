#pragma once

#include <deque>
#include <ostream>

#include "online/LoggedEvent.h"

namespace testing_support {

// The named events the statistics SDK received through the event facade, as
// (event, key, value) of each event's one attribute, oldest first.
std::deque<LoggedEvent> StatisticsEvents();
// The rich events the attribution SDK received, likewise.
std::deque<LoggedEvent> AttributionEvents();

// Starts the event facade (EventLogger::Init) in a test whose assets folder
// has no app configuration of its own: writes the identity keys it needs
// there first.
void StartEventLoggerWithTestConfig();

}  // namespace testing_support

// Readable failure messages for the recorded events.
inline void PrintTo(const LoggedEvent& event, std::ostream* out) {
  *out << "{" << event.event << ", " << event.parameterName << ", " << event.parameterValue;
  if (!event.secondName.empty()) *out << ", " << event.secondName << ", " << event.secondValue;
  *out << "}";
}
