/*
 * Builds the receipt from the inside out: the purchase data becomes text, that text is signed, and
 * text and signature together become the payload string of the outer object.
 */
#include "platform/store/StoreReceipt.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Ed25519.h"
#include "engine/json/JsonText.h"
#include "platform/store/StoreState.h"

namespace platform {

std::string StoreReceipt::Make(const StoreTransaction& transaction, const std::string& storeName,
                               const std::string& packageName, const engine::Bytes& signingSeed) {
  engine::Json data = engine::Json::object();
  data["orderId"] = transaction.orderId;
  data["packageName"] = packageName;
  data["productId"] = transaction.productId;
  data["purchaseTime"] = transaction.purchaseTimeMs;
  data["purchaseState"] = 0;
  data["purchaseToken"] = transaction.purchaseToken;
  data["autoRenewing"] = transaction.autoRenewing;
  // The signature covers exactly these characters, so the same string is both signed and embedded.
  // Writing the data a second time with other spacing or key order would no longer match the
  // signature.
  const std::string dataText = engine::JsonText::Write(data);
  engine::Json payload = engine::Json::object();
  payload["json"] = dataText;
  payload["signature"] = engine::Base64::Encode(engine::Ed25519::Sign(engine::AsBytes(dataText), signingSeed));
  engine::Json receipt = engine::Json::object();
  receipt["Store"] = storeName;
  receipt["TransactionID"] = transaction.orderId;
  receipt["Payload"] = engine::JsonText::Write(payload);
  return engine::JsonText::Write(receipt);
}

}  // namespace platform
