#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Vec2.h"

namespace engine {

// Small readers for tween and clip fields: a missing or mistyped field keeps
// the current value (the caller's default) and reports false.
inline bool ReadJsonFloat(const nlohmann::ordered_json& node, const char* field, float& out) {
  auto it = node.find(field);
  if (it == node.end() || !it->is_number()) return false;
  out = it->get<float>();
  return true;
}

inline bool ReadJsonBool(const nlohmann::ordered_json& node, const char* field, bool& out) {
  auto it = node.find(field);
  if (it == node.end() || !it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

inline bool ReadJsonValue(const nlohmann::ordered_json& node, const char* field, float& out) {
  return ReadJsonFloat(node, field, out);
}

// [x, y] (a third component is ignored).
inline bool ReadJsonVec2(const nlohmann::ordered_json& node, const char* field, Vec2& out) {
  auto it = node.find(field);
  if (it == node.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    return false;
  }
  out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  return true;
}

inline bool ReadJsonValue(const nlohmann::ordered_json& node, const char* field, Vec2& out) {
  return ReadJsonVec2(node, field, out);
}

}  // namespace engine
