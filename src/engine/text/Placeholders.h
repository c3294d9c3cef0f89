#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Fills "{0}", "{1}", "{2}", ... in a pattern with the given texts, as plain
// text: a value that itself holds "{1}" is not filled again, braces that are
// not a known placeholder ("{", "{x}", "{0:0}", "{5}" with three values) stay
// as they are. Patterns come from tables and translations, so no format
// machinery ever runs on them.
class Placeholders {
 public:
  static std::string Fill(std::string_view pattern, const std::vector<std::string>& values);
  static std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);
};

}  // namespace engine
