#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/JsonError.h"

namespace engine {

// JSON text in and out. Write gives the compact form the game saves and
// sends: no spaces, members in their order, reals in the game's number form
// (15 significant digits, "20000.0" for a whole real; NaN and infinities as
// null), integers as they are, text as UTF-8 with invalid bytes replaced.
//
// A text nested deeper than kMaxDepth arrays and objects does not parse, so
// every value read from outside can be walked, written and destroyed
// without deep recursion.
class JsonText {
 public:
  static constexpr int kMaxDepth = 256;

  // Throws JsonError with the position of the fault, for every text that is
  // not JSON: bad grammar, a number out of the range of a double, nesting
  // deeper than kMaxDepth.
  static Json Parse(std::string_view text);
  // nullopt for a text that does not parse; `error` gets the reason.
  static std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);
  // Whether Parse would take the text, without building the value.
  static bool Accepts(std::string_view text);
  static std::string Write(const Json& value);

  // Pieces of Write's form, for writers that stream their own values: a
  // text (quoted and escaped), a real and an integer.
  static void AppendText(std::string& out, const std::string& text);
  static void AppendReal(std::string& out, double value);
  static void AppendInteger(std::string& out, std::int64_t value);
};

}  // namespace engine
