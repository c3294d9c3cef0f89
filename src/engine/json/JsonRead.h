#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/JsonError.h"

namespace engine {

// Typed reads that take a JSON value only when it already has the wanted
// type, never by conversion: an int read of true, of "5" or of 5.0 fails,
// as does a text read of a number. Failures throw JsonError naming the key
// and both types.
//
// T is one of bool, int, std::int64_t, double, float, std::string or Json
// (any value). double and float accept any JSON number; int and int64_t
// accept whole JSON integers within their range.
class JsonRead {
 public:
  template <typename T>
  static T As(const Json& value);

  // A required member of an object.
  template <typename T>
  static T Field(const Json& object, std::string_view key);

  // An optional member: `fallback` when the object lacks it or holds null;
  // a member of another type is still an error.
  template <typename T>
  static T FieldOr(const Json& object, std::string_view key, T fallback);

  template <typename T>
  static std::optional<T> Optional(const Json& object, std::string_view key);

  // The JSON type of a value in words ("an integer", "a string", ...).
  static std::string TypeName(const Json& value);

 private:
  // The member, or null when absent; throws when `object` is not an object.
  static const Json* Member(const Json& object, std::string_view key);
  template <typename T>
  static T AsNamed(const Json& value, std::string_view key);
};

template <typename T>
T JsonRead::As(const Json& value) {
  return AsNamed<T>(value, {});
}

template <typename T>
T JsonRead::Field(const Json& object, std::string_view key) {
  const Json* member = Member(object, key);
  if (!member) throw JsonError("\"" + std::string(key) + "\": missing");
  return AsNamed<T>(*member, key);
}

template <typename T>
T JsonRead::FieldOr(const Json& object, std::string_view key, T fallback) {
  const Json* member = Member(object, key);
  if (!member || member->is_null()) return fallback;
  return AsNamed<T>(*member, key);
}

template <typename T>
std::optional<T> JsonRead::Optional(const Json& object, std::string_view key) {
  const Json* member = Member(object, key);
  if (!member || member->is_null()) return std::nullopt;
  return AsNamed<T>(*member, key);
}

template <>
bool JsonRead::AsNamed<bool>(const Json& value, std::string_view key);
template <>
int JsonRead::AsNamed<int>(const Json& value, std::string_view key);
template <>
std::int64_t JsonRead::AsNamed<std::int64_t>(const Json& value, std::string_view key);
template <>
double JsonRead::AsNamed<double>(const Json& value, std::string_view key);
template <>
float JsonRead::AsNamed<float>(const Json& value, std::string_view key);
template <>
std::string JsonRead::AsNamed<std::string>(const Json& value, std::string_view key);
template <>
Json JsonRead::AsNamed<Json>(const Json& value, std::string_view key);

}  // namespace engine
