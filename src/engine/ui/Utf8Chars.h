#pragma once

#include <string_view>
#include <vector>

namespace engine::utf8chars {

// The byte length of the UTF-8 character starting with `lead` (1 for bytes
// that start none, so broken text still advances).
constexpr std::size_t LengthOf(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// The text cut into its characters.
inline std::vector<std::string_view> Split(std::string_view utf8) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = std::min(LengthOf(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace engine::utf8chars
