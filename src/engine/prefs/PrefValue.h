#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// The one slot a preference key holds: a 32-bit integer, a float or UTF-8 text.
using PrefValue = std::variant<std::int32_t, float, std::string>;

}  // namespace engine
