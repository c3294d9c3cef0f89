#include "engine/json/JsonText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

// The bytes a text cannot carry as they are: control characters, the quote,
// the backslash, and every byte of UTF-8 beyond ASCII (checked and written by
// the library).
constexpr std::array<bool, 256> MakeSpecial() {
  std::array<bool, 256> special{};
  for (int byte = 0; byte < 256; ++byte) special[byte] = byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\';
  return special;
}
constexpr auto kSpecial = MakeSpecial();

// ASCII is written here with the library's escapes (\" \\ \b \f \n \r \t,
// other control characters as \u00xx), without building a JSON value for
// each text: every key, id, time and Base64 payload is ASCII. A text with
// other bytes (UTF-8, broken bytes replaced) goes through the library's own
// writer.
void AppendString(std::string& out, const std::string& text) {
  const std::size_t start = out.size();
  out += '"';
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!kSpecial[byte]) continue;
    if (byte >= 0x80) {
      out.resize(start);
      out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
      return;
    }
    out.append(text, plainFrom, i - plainFrom);
    plainFrom = i + 1;
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
        out += escaped;
      }
    }
  }
  out.append(text, plainFrom, std::string::npos);
  out += '"';
}

template <typename Integer>
void AppendWholeNumber(std::string& out, Integer value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void AppendValue(std::string& out, const Json& value) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        AppendString(out, key);
        out += ':';
        AppendValue(out, member);
      }
      out += '}';
      break;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& element : value) {
        if (!first) out += ',';
        first = false;
        AppendValue(out, element);
      }
      out += ']';
      break;
    }
    case Json::value_t::string: AppendString(out, value.get_ref<const std::string&>()); break;
    case Json::value_t::number_float: JsonText::AppendReal(out, value.get<double>()); break;
    case Json::value_t::binary: out += "null"; break;
    // The plain scalars written here as the library writes them, without its
    // serializer's set-up for each one.
    case Json::value_t::null: out += "null"; break;
    case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
    case Json::value_t::number_integer: AppendWholeNumber(out, value.get<std::int64_t>()); break;
    case Json::value_t::number_unsigned: AppendWholeNumber(out, value.get<std::uint64_t>()); break;
    default: out += value.dump(); break;
  }
}

// Whether arrays and objects in the text (counted outside texts) nest deeper
// than `limit`, and the byte where they first do. Broken grammar is left to
// the parser.
struct Nesting {
  bool tooDeep = false;
  std::size_t at = 0;
};

Nesting CheckNesting(std::string_view text, int limit) {
  int depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inText) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inText = false;
      }
      continue;
    }
    switch (c) {
      case '"': inText = true; break;
      case '[':
      case '{':
        if (++depth > limit) return {true, i};
        break;
      case ']':
      case '}': --depth; break;
      default: break;
    }
  }
  return {};
}

}  // namespace

Json JsonText::Parse(std::string_view text) {
  if (const Nesting nesting = CheckNesting(text, kMaxDepth); nesting.tooDeep) {
    throw JsonError("JSON text does not parse: nested deeper than " + std::to_string(kMaxDepth) +
                    " levels at byte " + std::to_string(nesting.at));
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Grammar faults, and numbers beyond a double ("1e400"), which the
    // library reports as out of range.
    throw JsonError(std::string("JSON text does not parse: ") + e.what());
  }
}

bool JsonText::Accepts(std::string_view text) {
  return !CheckNesting(text, kMaxDepth).tooDeep && Json::accept(text.begin(), text.end());
}

std::optional<Json> JsonText::TryParse(std::string_view text, std::string* error) {
  try {
    return Parse(text);
  } catch (const JsonError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

void JsonText::AppendText(std::string& out, const std::string& text) { AppendString(out, text); }

void JsonText::AppendReal(std::string& out, double value) {
  out += std::isfinite(value) ? NumberFormat::JsonNumber(value) : "null";
}

void JsonText::AppendInteger(std::string& out, std::int64_t value) { AppendWholeNumber(out, value); }

std::string JsonText::Write(const Json& value) {
  std::string out;
  AppendValue(out, value);
  return out;
}

}  // namespace engine
