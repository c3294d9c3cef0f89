#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

// A text as a gtest parameter name: letters and digits kept, everything
// else '_'; "Empty" for the empty text.
inline std::string TestNameOf(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace testing_support
