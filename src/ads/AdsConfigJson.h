#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

// Reading pieces of the ads configurations' JSON: optional blocks and lists
// of rows, strict about types (a wrong type throws engine::JsonError naming
// the member), lenient about absence (an absent or null member is none).
namespace AdsConfigJson {

// The member when it is present and an object; throws when it is present and
// something else.
const engine::Json* OptionalObject(const engine::Json& object, std::string_view key);
std::optional<std::vector<std::string>> OptionalTextList(const engine::Json& object, std::string_view key);
// The text as JSON, for the parse of a whole configuration; none (logged
// with `what`) when it does not parse or is not an object.
std::optional<engine::Json> ParseObject(const std::string& text, std::string_view what);

}  // namespace AdsConfigJson
