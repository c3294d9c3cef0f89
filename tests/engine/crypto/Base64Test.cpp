/*
 * Checks Base64 in both directions on texts of every length modulo 3, then what the decoder
 * tolerates and what makes it throw CryptoError.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Base64.h"

using engine::Base64;
using engine::BytesToString;
using engine::CryptoError;

namespace {

TEST(Base64, EncodesWithPaddingAndNoLineBreaks) {
  struct Case {
    std::string bytes;
    const char* text;
  };
  const Case cases[] = {
      {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},
      {"foo", "Zm9v"},   {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xFB\xFF\xBF", 3), "+/+/"},
      {std::string(60, 'x'), "eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(c.bytes), c.text);
    EXPECT_EQ(BytesToString(Base64::Decode(c.text)), c.bytes) << c.text;
  }
}

TEST(Base64, DecodingIgnoresSpareBitsAndLineBreaks) {
  // Q is 010000 and R is 010001: the first eight bits give 0x41, "A", and the last four are
  // dropped. An encoder would write "QQ==".
  EXPECT_EQ(BytesToString(Base64::Decode("QR==")), "A");   // spare bits of R are 0b0001
  EXPECT_EQ(BytesToString(Base64::Decode("QUJ=")), "AB");  // J leaves 0b01 spare
  EXPECT_EQ(BytesToString(Base64::Decode("Zm9v\r\nYmFy")), "foobar");
}

TEST(Base64, DecodingRejectsBrokenTexts) {
  // Covers a foreign character, missing padding, padding too early or too long, the URL-safe "-"
  // and "_", and text after the padding.
  const char* const broken[] = {"Zm9v!", "Zm9", "Zm9vY", "Zm=v", "====", "Z===", "Zm9-", "Zm9_", "Zg==Zg=="};
  for (const char* text : broken) EXPECT_THROW((void)Base64::Decode(text), CryptoError) << text;
}

}  // namespace
