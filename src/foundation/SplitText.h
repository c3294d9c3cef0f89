#pragma once

#include <string_view>
#include <vector>

namespace foundation {

// Splits at every separator, keeping empty parts: "a,,b" -> {"a", "", "b"},
// "" -> {""}. The parts view the caller's text.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

}  // namespace foundation
