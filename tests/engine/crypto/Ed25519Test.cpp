/*
 * Checks Ed25519 key derivation, signing and verification against a published vector, then that a
 * signature fails once the message, the signature or the key differs. A bad signature gives false,
 * while a key of the wrong size throws CryptoError.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Ed25519.h"

using engine::AsBytes;
using engine::Bytes;
using engine::CryptoError;
using engine::Ed25519;

namespace {

// Two digits make one byte, so "9d61" becomes 0x9d, 0x61; an odd digit at the end would be
// dropped. std::stoi throws if a pair does not start with a hex digit.
Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// The first test vector of RFC 8032 (an empty message).
const Bytes kSeed = FromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
const Bytes kPublic = FromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
const Bytes kSignature = FromHex(
    "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");

TEST(Ed25519, MatchesTheStandardVector) {
  EXPECT_EQ(Ed25519::PublicKeyOf(kSeed), kPublic);
  EXPECT_EQ(Ed25519::Sign({}, kSeed), kSignature);
  EXPECT_TRUE(Ed25519::Verify({}, kSignature, kPublic));
}

TEST(Ed25519, RejectsAnyChangeOfMessageSignatureOrKey) {
  const std::string message = R"({"orderId":"GPA.1","productId":"gems"})";
  const Bytes signature = Ed25519::Sign(AsBytes(message), kSeed);
  // Shows that the untouched signature passes, so the failures below come from the changes alone.
  ASSERT_TRUE(Ed25519::Verify(AsBytes(message), signature, kPublic));

  Bytes flipped = signature;
  // One bit is enough; byte 10 lies in the first 32 bytes of the signature, which hold the encoded
  // point R.
  flipped[10] ^= 0x01;
  Bytes otherKey = kPublic;
  otherKey[0] ^= 0x01;
  EXPECT_FALSE(Ed25519::Verify(AsBytes(message + " "), signature, kPublic));
  EXPECT_FALSE(Ed25519::Verify(AsBytes(message), flipped, kPublic));
  // A signature of 63 bytes counts as not matching and does not throw, unlike a key of the wrong
  // length.
  EXPECT_FALSE(Ed25519::Verify(AsBytes(message), Bytes(signature.begin(), signature.end() - 1), kPublic));
  EXPECT_FALSE(Ed25519::Verify(AsBytes(message), signature, otherKey));
}

TEST(Ed25519, KeysOfTheWrongSizeThrow) {
  EXPECT_THROW(Ed25519::Sign({}, Bytes(31)), CryptoError);
  EXPECT_THROW(Ed25519::Verify({}, kSignature, Bytes(33)), CryptoError);
}

}  // namespace
