#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// MD5 digests, as the save store hashes its keys. Not for security: only
// for the identifiers and formats that already depend on it.
class Md5 {
 public:
  using Digest = std::array<std::uint8_t, 16>;

  static Digest Raw(std::span<const std::uint8_t> bytes);
  static Digest Raw(std::string_view text);
  // 32 lowercase hexadecimal characters, two per byte.
  static std::string Hex(std::string_view text);
  static std::string Hex(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
