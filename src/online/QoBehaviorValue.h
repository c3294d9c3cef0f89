#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

// One value a behaviour event puts into its record: a whole number, a
// decimal, a flag or a text. Each record field takes the kind it is declared
// with (a whole number also fills a decimal field).
class QoBehaviorValue {
 public:
  using Value = std::variant<std::int64_t, double, bool, std::string>;

  QoBehaviorValue(std::int32_t value) : value(std::int64_t{value}) {}  // NOLINT(google-explicit-constructor)
  QoBehaviorValue(std::int64_t value) : value(value) {}                // NOLINT(google-explicit-constructor)
  QoBehaviorValue(float value) : value(static_cast<double>(value)) {}  // NOLINT(google-explicit-constructor)
  QoBehaviorValue(double value) : value(value) {}                      // NOLINT(google-explicit-constructor)
  QoBehaviorValue(bool value) : value(value) {}                        // NOLINT(google-explicit-constructor)
  QoBehaviorValue(std::string value) : value(std::move(value)) {}      // NOLINT(google-explicit-constructor)
  QoBehaviorValue(const char* value) : value(std::string(value)) {}    // NOLINT(google-explicit-constructor)

  const Value& Get() const { return value; }

 private:
  Value value;
};
