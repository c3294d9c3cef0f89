/*
 * Turns bytes into Base64 text and back. Encode packs three bytes at a time into a 24-bit number
 * and cuts it into four 6-bit digits, while Decode shifts digits into a bit accumulator and takes
 * a byte out whenever eight bits are ready. Both rest on kAlphabet, since the reverse table kIndex
 * is computed from it at compile time.
 */
#include "engine/crypto/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Filling with -1 first matters because 0 is a real digit value, that of 'A'; what stays negative
// is outside the alphabet.
constexpr std::array<std::int8_t, 256> MakeIndex() {
  std::array<std::int8_t, 256> index{};
  for (auto& i : index) i = -1;
  for (int i = 0; i < 64; ++i) index[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return index;
}

constexpr auto kIndex = MakeIndex();

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  // Written through a pointer into the final size: uploads encode hundreds
  // of kilobytes on the main thread.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  char* out = text.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    *out++ = kAlphabet[(n >> 18) & 63];
    *out++ = kAlphabet[(n >> 12) & 63];
    *out++ = kAlphabet[(n >> 6) & 63];
    *out++ = kAlphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The absent bytes count as zero bits. The single byte 'M' (77) gives digits 19 and 16, so the
    // text is "TQ==".
    const std::uint32_t n = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    *out++ = kAlphabet[(n >> 18) & 63];
    *out++ = kAlphabet[(n >> 12) & 63];
    *out++ = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    *out++ = '=';
  }
  return text;
}

std::string Base64::Encode(std::string_view text) { return Encode(AsBytes(text)); }

Bytes Base64::Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (!IsSkipped(c)) clean += c;
  }
  if (clean.size() % 4 != 0) throw CryptoError("Base64 text length is not a multiple of 4");
  // At most two signs are counted, so a third '=' stays among the digits and throws in the loop.
  std::size_t padding = 0;
  while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
  Bytes bytes;
  bytes.reserve(clean.size() / 4 * 3);
  const std::size_t digits = clean.size() - padding;
  std::uint32_t accumulator = 0;
  int bits = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const auto c = static_cast<unsigned char>(clean[i]);
    const int value = kIndex[c];
    if (value < 0) {
      throw CryptoError(c == '=' ? "Base64 padding in the middle of the text"
                                 : "Base64 text holds a character outside the alphabet at " + std::to_string(i));
    }
    accumulator = (accumulator << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>(accumulator >> bits));
      // Keeps just the bits not yet written. For "TWE=", T and W make 1238 in 12 bits: byte 77
      // goes out and 6 stays, then E makes 6 * 64 + 4 = 388, whose top eight bits are 97.
      accumulator &= (1u << bits) - 1;
    }
  }
  // The leftover bits of the last character are spare and ignored.
  return bytes;
}

}  // namespace engine
