/*
 * Checks counting, validation, cutting and conversion of UTF-8 text, with broken input as the main
 * concern. Broken bytes are counted one by one and decode to a replacement character instead of
 * stopping the work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"

using engine::Utf8;

namespace {

TEST(Utf8, CountsCodePointsAndBrokenBytesAsOneEach) {
  struct Case {
    std::string text;
    std::size_t length;
    bool valid;
  };
  // A refused sequence counts once per byte, so the three bytes of an encoded surrogate give 3.
  // The literal "a\x80" "b" is split because the hex escape would otherwise take in the b.
  const Case cases[] = {
      {"", 0, true},
      {"plane", 5, true},
      {"h\xC3\xA9llo", 5, true},                       // é
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 3, true},  // 日本語
      {"\xF0\x9F\x9B\xA9", 1, true},                   // a four-byte emoji
      {"\xFF", 1, false},                              // never a lead byte
      {"a\x80" "b", 3, false},                         // stray continuation
      {"\xE6\x97", 2, false},                          // truncated
      {"\xC0\x80", 2, false},                          // overlong NUL
      {"\xED\xA0\x80", 3, false},                      // surrogate
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8::Length(c.text), c.length) << c.text;
    EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.text;
  }
}

TEST(Utf8, TruncationNeverCutsASequence) {
  const std::string text = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // 3 bytes each
  EXPECT_EQ(Utf8::TruncateBytes(text, 9), text);
  // Eight bytes hold two whole characters of three bytes; the two left over are dropped, not kept
  // as a fragment.
  EXPECT_EQ(Utf8::TruncateBytes(text, 8), text.substr(0, 6));
  EXPECT_EQ(Utf8::TruncateBytes(text, 5), text.substr(0, 3));
  EXPECT_EQ(Utf8::TruncateBytes(text, 2), "");
  // A broken byte is a unit of its own, so it may be the last one kept.
  EXPECT_EQ(Utf8::TruncateBytes("ab\xFF" "cd", 3), "ab\xFF");
  EXPECT_EQ(Utf8::TruncateCodePoints(text, 2), text.substr(0, 6));
  EXPECT_EQ(Utf8::TruncateCodePoints("ab", 5), "ab");
}

TEST(Utf8, DecodeAndEncodeRoundTrip) {
  const std::string text = "A\xC3\xA9\xE6\x97\xA5\xF0\x9F\x9B\xA9";
  const std::vector<char32_t> codePoints = Utf8::Decode(text);
  EXPECT_EQ(codePoints, (std::vector<char32_t>{U'A', 0xE9, 0x65E5, 0x1F6E9}));
  EXPECT_EQ(Utf8::Encode(codePoints), text);
  EXPECT_EQ(Utf8::Decode("\xFF"), std::vector<char32_t>{Utf8::kReplacement});
  // A surrogate cannot be encoded and comes out as the three bytes of U+FFFD.
  EXPECT_EQ(Utf8::Encode({0xD800}), "\xEF\xBF\xBD");
}

}  // namespace
