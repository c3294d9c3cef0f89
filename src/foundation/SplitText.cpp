/*
 * Cuts a text at each separator, searching onward from the end of the previous piece.
 */
#include "foundation/SplitText.h"

namespace foundation {

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // The rest after the last separator is a piece too, so n separators give n + 1 pieces. After
      // a trailing separator start equals the size, for which substr gives an empty view.
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace foundation
