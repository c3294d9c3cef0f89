/*
 * Decides whether a delivered receipt is accepted by unwrapping it in layers: the receipt is a
 * JSON object whose "Payload" is itself JSON text, and that payload holds the purchase data as a
 * further string beside its signature. The signature is verified over the data string exactly as
 * received, and its fields are parsed only once that has passed. Each failed step returns a Result
 * without a purchase and with a problem text.
 */
#include "store/PurchaseReceiptCheck.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Ed25519.h"
#include "engine/ini/IniFile.h"
#include "engine/json/JsonText.h"
#include "engine/resource/Resources.h"
#include "foundation/AppConfig.h"

namespace {

// Holds nullopt until a key is set; PublicKeyText then reads the configuration instead.
std::optional<std::string>& KeyOverride() {
  static std::optional<std::string> key;
  return key;
}

std::string PublicKeyText() {
  if (KeyOverride()) return *KeyOverride();
  const auto ini = engine::IniFile::Parse(engine::Resources::LoadText("Config/app_config").value_or(""));
  return ini.GetOr(PurchaseReceiptCheck::kSection, "public_key", "");
}

PurchaseReceiptCheck::Result Refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

// A non-object, a missing key and a value that is not a string all give "", so callers need only
// test for empty.
std::string TextOf(const engine::Json& object, const char* key) {
  return object.is_object() && object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

}  // namespace

void PurchaseReceiptCheck::UsePublicKeyForTesting(std::optional<std::string> base64Key) {
  KeyOverride() = std::move(base64Key);
}

PurchaseReceiptCheck::Result PurchaseReceiptCheck::Check(const std::string& receipt, const std::string& productId) {
  const auto outer = engine::JsonText::TryParse(receipt);
  if (!outer || !outer->is_object()) return Refused("the receipt is not a JSON object");
  const auto payload = engine::JsonText::TryParse(TextOf(*outer, "Payload"));
  if (!payload || !payload->is_object()) return Refused("the receipt has no readable \"Payload\"");
  const std::string data = TextOf(*payload, "json");
  const std::string signature = TextOf(*payload, "signature");
  if (data.empty() || signature.empty()) return Refused("the receipt's payload lacks its data or signature");
  try {
    // A CryptoError from decoding or verifying becomes a refusal below instead of leaving Check.
    const engine::Bytes key = engine::Base64::Decode(PublicKeyText());
    if (!engine::Ed25519::Verify(engine::AsBytes(data), engine::Base64::Decode(signature), key)) {
      return Refused("the receipt's signature does not match the store's key");
    }
  } catch (const engine::CryptoError& error) {
    return Refused(std::string("the receipt's signature cannot be checked: ") + error.what());
  }
  const auto fields = engine::JsonText::TryParse(data);
  if (!fields || !fields->is_object()) return Refused("the receipt's purchase data is not a JSON object");
  Purchase purchase{TextOf(*fields, "orderId"), TextOf(*fields, "productId"), TextOf(*fields, "purchaseToken")};
  // The signature holds for whichever purchase was signed, so a genuine receipt of another product
  // passes up to here; this comparison ties it to the one being granted.
  if (purchase.productId != productId) {
    return Refused("the receipt is for the product " + purchase.productId + ", not " + productId);
  }
  const std::string package = TextOf(*fields, "packageName");
  if (package != AppConfig::PackageName()) return Refused("the receipt is for the package " + package);
  if (purchase.orderId.empty()) return Refused("the receipt has no order id");
  return {purchase, ""};
}
