#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

// Small tests on texts and JSON values shared across the game.
class CommonExtensions {
 public:
  // True when the value is a JSON object with a member of that name; false
  // for null, arrays, texts and numbers.
  static bool ContainsKey(const nlohmann::ordered_json& value, std::string_view key);
  // True for none or ""; white space alone is not empty.
  static bool IsNullOrEmpty(std::optional<std::string_view> text);
  static bool IsValid(std::optional<std::string_view> text) { return !IsNullOrEmpty(text); }
  // Whether the player's saved user group is one of the '#'-separated group
  // numbers; none or "" is false. The parts are converted left to right, so
  // an empty or non-numeric part throws only when no earlier part matched.
  static bool IsInGroup(std::optional<std::string_view> groupStr);
};
