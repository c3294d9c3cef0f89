#include "engine/json/JsonText.h"

#include <cmath>

#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

void AppendString(std::string& out, const std::string& text) {
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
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
    case Json::value_t::number_float: {
      const double real = value.get<double>();
      out += std::isfinite(real) ? NumberFormat::JsonNumber(real) : "null";
      break;
    }
    case Json::value_t::binary: out += "null"; break;
    default: out += value.dump(); break;
  }
}

}  // namespace

Json JsonText::Parse(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    throw JsonError(std::string("JSON text does not parse: ") + e.what());
  }
}

std::optional<Json> JsonText::TryParse(std::string_view text, std::string* error) {
  try {
    return Parse(text);
  } catch (const JsonError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string JsonText::Write(const Json& value) {
  std::string out;
  AppendValue(out, value);
  return out;
}

}  // namespace engine
