#pragma once

#include <memory>
#include <optional>
#include <type_traits>

// Map operations that never throw on a missing key or a "none" key or value.
// "None" is an empty optional, a null pointer or a null smart pointer; other
// types are never none.
namespace SafeDictionaryExtension {

namespace detail {
template <typename V>
bool IsNone(const V& value) {
  if constexpr (std::is_pointer_v<V> || std::is_null_pointer_v<V>) {
    return value == nullptr;
  } else if constexpr (requires { value.has_value(); }) {
    return !value.has_value();
  } else if constexpr (requires { value == nullptr; }) {
    return value == nullptr;
  } else {
    return false;
  }
}
}  // namespace detail

// False when the key or the value is none or the key is present; else adds.
template <typename Map, typename K, typename V>
bool SafeAdd(Map& dic, const K& key, V&& value) {
  if (detail::IsNone(key) || detail::IsNone(value) || dic.find(key) != dic.end()) return false;
  dic.emplace(key, std::forward<V>(value));
  return true;
}

// False when the key is none, or the value is none; else adds or replaces.
template <typename Map, typename K, typename V>
bool SafeSet(Map& dic, const K& key, V&& value) {
  if (detail::IsNone(key) || detail::IsNone(value)) return false;
  dic.insert_or_assign(key, std::forward<V>(value));
  return true;
}

template <typename Map, typename K>
typename Map::mapped_type SafeGetValue(const Map& dic, const K& key, typename Map::mapped_type defaultValue) {
  if (detail::IsNone(key)) return defaultValue;
  const auto found = dic.find(key);
  return found == dic.end() ? defaultValue : found->second;
}

template <typename Map, typename K>
void SafeRemove(Map& dic, const K& key) {
  if (detail::IsNone(key)) return;
  dic.erase(key);
}

}  // namespace SafeDictionaryExtension
