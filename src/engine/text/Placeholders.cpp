/*
 * Builds the result in one left-to-right pass over the pattern. Inserted values go straight to the
 * output and are not scanned again. Both overloads share one template, which needs only size() and
 * begin().
 */
#include "engine/text/Placeholders.h"

namespace engine {
namespace {

template <typename Values>
std::string FillWith(std::string_view pattern, const Values& values) {
  std::string text;
  text.reserve(pattern.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      // At most four digits are read, so the index cannot overflow and "{12345}" stays as text.
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 4) {
        index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
        ++j;
      }
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < values.size()) {
        text += std::string_view(*(values.begin() + static_cast<std::ptrdiff_t>(index)));
        i = j + 1;
        continue;
      }
    }
    // Only this one character is copied, so in "{{0}" the second brace still starts a placeholder.
    text += pattern[i];
    ++i;
  }
  return text;
}

}  // namespace

std::string Placeholders::Fill(std::string_view pattern, const std::vector<std::string>& values) {
  return FillWith(pattern, values);
}

std::string Placeholders::Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return FillWith(pattern, values);
}

}  // namespace engine
