/*
 * Formats UTC milliseconds as text by splitting them into calendar fields first.
 */
#include "online/QoEventDateTime.h"

#include <cstdio>

#include "engine/time/DeviceClock.h"

namespace QoEventSystem {

std::string QoEventDateTime::Format(std::int64_t utcMillis) {
  const engine::CivilTime t = engine::DeviceClock::ToCivil(utcMillis);
  char text[32];
  // A four-digit year gives 24 characters plus the terminator, which fits the buffer.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.millisecond);
  return text;
}

std::string QoEventDateTime::Now() { return Format(engine::DeviceClock::Current().UtcMillis()); }

}  // namespace QoEventSystem
