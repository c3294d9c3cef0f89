#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoError.h"

namespace engine {

// Standard Base64 (A-Z a-z 0-9 + /) with '=' padding and no line breaks.
class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> bytes);
  static std::string Encode(std::string_view text);
  // Throws CryptoError for a character outside the alphabet, a length that
  // is not a multiple of four, or misplaced padding. Spaces, tabs and line
  // breaks are skipped; non-zero spare bits in the last character are
  // ignored ("QR==" reads as "QQ==").
  static Bytes Decode(std::string_view text);
};

}  // namespace engine
