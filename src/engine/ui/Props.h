#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Vec2.h"
#include "engine/ui/Color.h"

namespace engine::props {

// Readers for the "props" of object templates. Each sets `out` only when the
// key is present with a value of the right shape, so a template names just
// what differs from the defaults.
bool Read(const nlohmann::ordered_json& props, const char* key, bool& out);
bool Read(const nlohmann::ordered_json& props, const char* key, int& out);
bool Read(const nlohmann::ordered_json& props, const char* key, float& out);
bool Read(const nlohmann::ordered_json& props, const char* key, std::string& out);
// [x, y]
bool Read(const nlohmann::ordered_json& props, const char* key, Vec2& out);
// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1
bool Read(const nlohmann::ordered_json& props, const char* key, Color& out);

// A name of `names` ({value, "Name"} pairs); unknown names are ignored.
template <typename E, std::size_t N>
bool ReadEnum(const nlohmann::ordered_json& props, const char* key, const std::pair<E, const char*> (&names)[N], E& out) {
  std::string text;
  if (!Read(props, key, text)) return false;
  for (const auto& [value, name] : names) {
    if (text == name) {
      out = value;
      return true;
    }
  }
  return false;
}

}  // namespace engine::props
