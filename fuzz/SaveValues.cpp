// A saved value as the game reads it back: Base64, then AES (CBC, zero
// padding) with the save's key, then JSON and the typed reads the board
// makes of it (whole numbers, texts, flags, money, the bought planes). Half
// the inputs skip the cipher so that the typed reads are reached directly.
// Refusals are JsonError and CryptoError; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/BigNumber.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoError.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"

namespace {

constexpr std::string_view kKey = "0123456789abcdef";
constexpr std::string_view kIv = "fedcba9876543210";

void ReadTyped(const engine::Json& value) {
  using engine::JsonRead;
  auto attempt = [](auto read) {
    try {
      read();
    } catch (const engine::JsonError&) {
    }
  };
  attempt([&] { (void)JsonRead::As<int>(value); });
  attempt([&] { (void)JsonRead::As<std::int64_t>(value); });
  attempt([&] { (void)JsonRead::As<double>(value); });
  attempt([&] { (void)JsonRead::As<bool>(value); });
  attempt([&] { (void)JsonRead::As<std::string>(value); });
  attempt([&] { (void)BigNumber::FromJson(value).ToString(); });
  // A dictionary of records, as the bought planes are kept.
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      const engine::Json& entry = it.value();
      const std::string key = it.key();
      attempt([&] { (void)JsonRead::FieldOr<int>(entry, "PlaneLevel", 0); });
      attempt([&] { (void)JsonRead::Field<double>(entry, "number"); });
      attempt([&] { (void)JsonRead::Optional<std::string>(entry, key); });
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool ciphered = (data[0] & 1) != 0;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    if (ciphered) {
      const engine::Bytes cipher = engine::Base64::Decode(text);
      text = engine::BytesToString(engine::Aes::CbcZeroDecrypt(cipher, engine::AsBytes(kKey), engine::AsBytes(kIv)));
    }
    const auto value = engine::JsonText::TryParse(text);
    if (value) ReadTyped(*value);
  } catch (const engine::CryptoError&) {
  }
  return 0;
}
