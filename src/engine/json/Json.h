#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// The game's JSON value. Members keep the order they were written or read
// in, because saved dictionaries and request bodies depend on it. (The same
// alias is declared, forward only, next to Component.)
using Json = nlohmann::ordered_json;

}  // namespace engine
