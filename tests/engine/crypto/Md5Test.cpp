/*
 * Checks MD5 digests as lower-case hex and as raw bytes, for text and byte input.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Md5.h"

using engine::Md5;

namespace {

// Digests checked with `printf %s TEXT | openssl md5`.
TEST(Md5, HexOfUtf8Bytes) {
  struct Case {
    const char* text;
    const char* hex;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"user_download_version_code", "abcdff8fc0822b9e9077875cc124d9dc"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "4dbed2e657457884e67137d3514119b3"},  // 日本
  };
  for (const auto& c : cases) EXPECT_EQ(Md5::Hex(c.text), c.hex) << c.text;
}

// Hex of "abc" starts with 9001 and ends with 72, so bytes 0, 1 and 15 fix the order of the raw
// digest.
TEST(Md5, RawIsTheSixteenBytesOfTheHex) {
  const Md5::Digest raw = Md5::Raw("abc");
  EXPECT_EQ(raw[0], 0x90);
  EXPECT_EQ(raw[1], 0x01);
  EXPECT_EQ(raw[15], 0x72);
  EXPECT_EQ(Md5::Hex(engine::AsBytes("abc")), Md5::Hex("abc"));
}

}  // namespace
