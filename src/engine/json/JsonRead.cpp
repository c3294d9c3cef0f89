/*
 * Reads typed values out of JSON by checking the stored type first and refusing whatever does not
 * fit. The public templates look a member up through Member and hand it to the AsNamed
 * specialization for their type, which either returns a value or throws JsonError. The key travels
 * along only so that the error can name the place. Both integer reads share WholeNumber, and the
 * float read goes through the double one.
 */
#include "engine/json/JsonRead.h"

#include <limits>

namespace engine {
namespace {

// An empty key stands for a value read on its own, so the message starts with the word value
// instead of a quoted name. A text under "lives" read as an int gives: "lives": expected a 32-bit
// integer, found a string.
[[noreturn]] void WrongType(const Json& value, std::string_view key, std::string_view expected) {
  std::string where = key.empty() ? "value" : "\"" + std::string(key) + "\"";
  throw JsonError(where + ": expected " + std::string(expected) + ", found " + JsonRead::TypeName(value));
}

// The unsigned case must come first, because is_number_integer is true for unsigned values as well
// and reading a huge one as int64_t would change it. For an int, 3000000000 is above 2147483647,
// so it leaves the first branch and ends in the range error at the bottom; 5.0 is neither kind of
// integer and ends in WrongType.
template <typename T>
T WholeNumber(const Json& value, std::string_view key, std::string_view expected) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
  } else if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) return static_cast<T>(v);
  } else {
    WrongType(value, key, expected);
  }
  std::string where = key.empty() ? "value" : "\"" + std::string(key) + "\"";
  throw JsonError(where + ": " + value.dump() + " is out of range for " + std::string(expected));
}

}  // namespace

std::string JsonRead::TypeName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a real number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "binary data";
  }
}

// Absent gives null, while a member that holds JSON null gives a pointer to that null value; the
// callers rely on the difference. The pointer refers into the object, so it holds only while the
// object lives unchanged.
const Json* JsonRead::Member(const Json& object, std::string_view key) {
  if (!object.is_object()) {
    throw JsonError("\"" + std::string(key) + "\": expected an object to hold it, found " + TypeName(object));
  }
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

template <>
bool JsonRead::AsNamed<bool>(const Json& value, std::string_view key) {
  if (!value.is_boolean()) WrongType(value, key, "a bool");
  return value.get<bool>();
}

template <>
int JsonRead::AsNamed<int>(const Json& value, std::string_view key) {
  return WholeNumber<int>(value, key, "a 32-bit integer");
}

template <>
std::int64_t JsonRead::AsNamed<std::int64_t>(const Json& value, std::string_view key) {
  return WholeNumber<std::int64_t>(value, key, "a 64-bit integer");
}

// Integers are accepted too; beyond 2^53 they may be rounded to the nearest double.
template <>
double JsonRead::AsNamed<double>(const Json& value, std::string_view key) {
  if (!value.is_number()) WrongType(value, key, "a number");
  return value.get<double>();
}

template <>
float JsonRead::AsNamed<float>(const Json& value, std::string_view key) {
  return static_cast<float>(AsNamed<double>(value, key));
}

template <>
std::string JsonRead::AsNamed<std::string>(const Json& value, std::string_view key) {
  if (!value.is_string()) WrongType(value, key, "a string");
  return value.get<std::string>();
}

// Takes a value of whatever type, null included, and copies the whole tree below it.
template <>
Json JsonRead::AsNamed<Json>(const Json& value, std::string_view /*key*/) {
  return value;
}

}  // namespace engine
