/*
 * Decodes, measures, cuts and writes UTF-8. Next is the one place that judges a sequence, and the
 * reading functions step through the text with it, so they agree on where a code point ends. It
 * advances by at least one byte, which makes those loops finish on broken input. Append is its
 * counterpart for writing.
 */
#include "engine/text/Utf8.h"

namespace engine {

// The offset must be below text.size(), as the lead byte is read before any bounds check.
std::size_t Utf8::Next(std::string_view text, std::size_t offset, char32_t* codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    if (codePoint) *codePoint = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    // The minimum is the smallest value that needs this length; it exposes overlong forms such as
    // C0 80, which decodes to 0.
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  }
  // Length is still 0 for a continuation byte or a lead of F8 and above. The size test must come
  // before the loop, which reads the following bytes.
  bool valid = length != 0 && offset + length <= text.size();
  for (std::size_t i = 1; valid && i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      valid = false;
    } else {
      // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
      value = (value << 6) | (byte(i) & 0x3F);
    }
  }
  if (valid && (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))) valid = false;
  if (!valid) {
    if (codePoint) *codePoint = kReplacement;
    // Skipping one byte only lets a valid sequence right after the broken lead still be found.
    return 1;
  }
  if (codePoint) *codePoint = value;
  return length;
}

std::size_t Utf8::Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += Next(text, i)) ++count;
  return count;
}

bool Utf8::IsValid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t n = Next(text, i, &c);
    // A genuine U+FFFD in the text takes three bytes, so the length tells it from a decoding
    // failure.
    if (c == kReplacement && n == 1) return false;
    i += n;
  }
  return true;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
  std::vector<char32_t> codePoints;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    i += Next(text, i, &c);
    codePoints.push_back(c);
  }
  return codePoints;
}

void Utf8::Append(std::string& text, char32_t c) {
  // Replaced before the size branches, so surrogates and values beyond Unicode are written as a
  // valid three-byte sequence.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf8::Encode(const std::vector<char32_t>& codePoints) {
  std::string text;
  for (char32_t c : codePoints) Append(text, c);
  return text;
}

std::string_view Utf8::TruncateBytes(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t n = Next(text, end);
    // Stops before a sequence that would cross the limit: "é" is two bytes, so a limit of 1 gives
    // an empty view.
    if (end + n > maxBytes) break;
    end += n;
  }
  return text.substr(0, end);
}

std::string_view Utf8::TruncateCodePoints(std::string_view text, std::size_t maxCodePoints) {
  std::size_t end = 0;
  for (std::size_t count = 0; end < text.size() && count < maxCodePoints; ++count) end += Next(text, end);
  // The view points into the caller's text and is valid only as long as that is.
  return text.substr(0, end);
}

}  // namespace engine
