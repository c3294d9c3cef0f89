#pragma once

#include <cstdint>
#include <string>

namespace QoEventSystem {

// The one date-time form of every analytics time: UTC, ISO 8601 with
// milliseconds and a literal "Z" ("2026-01-01T15:04:05.000Z").
class QoEventDateTime {
 public:
  static std::string Format(std::int64_t utcMillis);
  // The device clock's now in that form.
  static std::string Now();
};

}  // namespace QoEventSystem
