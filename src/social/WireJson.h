#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRead.h"

// Reads of the backend's event records: keys map to fields, a missing or
// null key keeps the default, any other JSON type than the field's throws
// engine::JsonError naming the key.
namespace social_wire {

inline void RequireObject(const engine::Json& json, const char* what) {
  if (!json.is_object()) {
    throw engine::JsonError(std::string(what) + ": expected an object, got " + engine::JsonRead::TypeName(json));
  }
}

// The list under `key` read element by element with T::FromJson; none when
// the key is missing or null.
template <typename T>
std::optional<std::vector<T>> ListOf(const engine::Json& object, const char* key) {
  const auto member = object.find(key);
  if (member == object.end() || member->is_null()) return std::nullopt;
  if (!member->is_array()) {
    throw engine::JsonError("\"" + std::string(key) + "\": expected an array, got " +
                            engine::JsonRead::TypeName(*member));
  }
  std::vector<T> list;
  for (const engine::Json& element : *member) list.push_back(T::FromJson(element));
  return list;
}

template <typename T>
std::vector<T> ListOrEmpty(const engine::Json& object, const char* key) {
  return ListOf<T>(object, key).value_or(std::vector<T>{});
}

}  // namespace social_wire
