/*
 * Checks AES in two forms against fixed ciphertexts: CBC with zero padding under 16, 24 and 32
 * byte keys, and ECB with PKCS#7 padding under a 16 byte key. Each text is encrypted, compared as
 * Base64 and decrypted again. The last test feeds in wrong sizes and a wrong key, which have to
 * end in CryptoError.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"

using engine::Aes;
using engine::AsBytes;
using engine::Base64;
using engine::Bytes;
using engine::CryptoError;

namespace {

const std::string kKey16 = "0123456789abcdef";
const std::string kKey24 = "0123456789abcdef01234567";
const std::string kKey32 = "0123456789abcdef0123456789abcdef";
const std::string kIv = "abcdefghijklmnop";

// Ciphertexts made with `openssl enc -aes-<bits>-cbc -K <key hex> -iv <iv hex> -nopad`
// over the zero-padded text, and `openssl enc -aes-128-ecb -K <key hex>`.
TEST(Aes, CbcZeroPaddingMatchesOpenssl) {
  struct Case {
    std::string plain;
    // Refers to one of the constants above; its length alone selects AES-128, AES-192 or AES-256.
    const std::string& key;
    const char* base64;
  };
  const std::string fox = "The quick brown fox jumps over the lazy dog";
  const Case cases[] = {
      {"abc", kKey16, "QrkVTMw+UPPBPVoci/ukDw=="},
      {"abc", kKey24, "xPDP2H+M6dwSEIqgfK1TcA=="},
      {"abc", kKey32, "5b9SZep+UcrDUDJau+y5gA=="},
      {"0123456789abcdef", kKey32, "734H5rOppjjhWnfkswouTA=="},  // a whole block: no extra one
      {fox, kKey16, "iQirJ4FimfddT3+2iHZNRRuHuS43noIufyABbVo/10pYLJTUqCmDnXA3gNuiAieK"},
      {fox, kKey32, "kZn213A4xy4c3DaxKCCwDcLUH0cAi1seHZoHX3pL5viibxbNm8cGKSK4IbQcWPjH"},
      {"", kKey32, ""},
  };
  for (const auto& c : cases) {
    const Bytes cipher = Aes::CbcZeroEncrypt(AsBytes(c.plain), AsBytes(c.key), AsBytes(kIv));
    EXPECT_EQ(Base64::Encode(cipher), c.base64) << c.plain << " / " << c.key.size();
    // Decryption leaves the zero padding in place, because it cannot be told from zeros in the
    // data. "abc" comes back as 16 bytes, 3 of text and 13 zeros, so the expected value is padded
    // to the ciphertext's size.
    Bytes padded(c.plain.begin(), c.plain.end());
    padded.resize(cipher.size(), 0);
    EXPECT_EQ(Aes::CbcZeroDecrypt(cipher, AsBytes(c.key), AsBytes(kIv)), padded) << c.plain;
  }
}

TEST(Aes, EcbPkcs7MatchesOpenssl) {
  struct Case {
    const char* plain;
    const char* base64;
  };
  const Case cases[] = {
      {"", "N3Ii4GGpJMWRzZwn6hY+1A=="},
      {"abc", "HSWCHD4xHuotTdhjOiXBtQ=="},
      {"0123456789abcdef", "cnJ+iB7c/QEApxhoeQm1ZTdyIuBhqSTFkc2cJ+oWPtQ="},  // a full padding block
      {"{\"data\":1}", "IPyOXusIPXGgt9apcXhz9g=="},
  };
  for (const auto& c : cases) {
    const Bytes cipher = Aes::EcbPkcs7Encrypt(AsBytes(c.plain), AsBytes(kKey16));
    EXPECT_EQ(Base64::Encode(cipher), c.base64) << c.plain;
    // PKCS#7 records its own length, so here the exact text comes back: "abc" is filled up with 13
    // bytes of value 13, which decryption removes.
    EXPECT_EQ(engine::BytesToString(Aes::EcbPkcs7Decrypt(cipher, AsBytes(kKey16))), c.plain);
  }
}

TEST(Aes, RefusesWrongSizesAndBrokenCiphertexts) {
  // A whole block, so that only the key or the IV can be the reason for the first two refusals.
  const Bytes block(16, 7);
  EXPECT_THROW((void)Aes::CbcZeroEncrypt(block, AsBytes("short"), AsBytes(kIv)), CryptoError);
  EXPECT_THROW((void)Aes::CbcZeroEncrypt(block, AsBytes(kKey16), AsBytes("iv")), CryptoError);
  EXPECT_THROW((void)Aes::CbcZeroDecrypt(Bytes(15, 1), AsBytes(kKey16), AsBytes(kIv)), CryptoError);
  EXPECT_THROW((void)Aes::EcbPkcs7Decrypt(Bytes(17, 1), AsBytes(kKey16)), CryptoError);
  EXPECT_THROW((void)Aes::EcbPkcs7Decrypt({}, AsBytes(kKey16)), CryptoError);
  // A block under another key almost never ends in valid PKCS#7 padding.
  const Bytes cipher = Aes::EcbPkcs7Encrypt(AsBytes("abc"), AsBytes(kKey16));
  EXPECT_THROW((void)Aes::EcbPkcs7Decrypt(cipher, AsBytes("fedcba9876543210")), CryptoError);
}

}  // namespace
