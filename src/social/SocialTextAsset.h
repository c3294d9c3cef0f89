#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

// The club and help-box features have no server: their data are JSON text
// assets shaped like server answers. A missing asset, or one whose top level
// is not a JSON object, is logged with its path and reads as an empty object,
// so the windows show empty lists instead of failing.
class SocialTextAsset {
 public:
  static engine::Json LoadObject(const std::string& path);
  // Reads `object[key]` as T; `fallback` when the key is missing or of
  // another type.
  template <typename T>
  static T Read(const engine::Json& object, const char* key, T fallback) {
    if (!object.is_object()) return fallback;
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    try {
      return found->get<T>();
    } catch (const engine::Json::exception&) {
      return fallback;
    }
  }
};
