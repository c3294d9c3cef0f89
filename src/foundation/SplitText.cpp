/*
 * Walks the text once from left to right, cutting a view before each separator.
 */
#include "foundation/SplitText.h"

namespace foundation {

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // For "a," start is 2, equal to the size, so substr gives the last empty part without
      // throwing.
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace foundation
