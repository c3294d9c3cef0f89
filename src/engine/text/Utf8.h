#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 helpers for labels and names. A byte that does not start a valid
// sequence (a stray continuation byte, a truncated or overlong sequence, a
// surrogate) counts as one code point, U+FFFD, so broken text never throws
// and never loses its neighbours.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  static std::size_t Length(std::string_view text);
  static bool IsValid(std::string_view text);
  static std::vector<char32_t> Decode(std::string_view text);
  static void Append(std::string& text, char32_t codePoint);
  static std::string Encode(const std::vector<char32_t>& codePoints);
  // The longest prefix of at most `maxBytes` bytes that does not cut a
  // sequence in half.
  static std::string_view TruncateBytes(std::string_view text, std::size_t maxBytes);
  // The first `maxCodePoints` code points.
  static std::string_view TruncateCodePoints(std::string_view text, std::size_t maxCodePoints);

  // Length in bytes of the sequence starting at `offset` (1 for an invalid
  // byte) and its code point.
  static std::size_t Next(std::string_view text, std::size_t offset, char32_t* codePoint = nullptr);
};

}  // namespace engine
