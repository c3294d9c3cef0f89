#pragma once

#include <string>

#include "engine/crypto/Bytes.h"

namespace platform {

struct StoreTransaction;

// The receipt of a delivered purchase, as the Android store writes it:
// {"Store", "TransactionID", "Payload"}, the payload being the text of
// {"json": the purchase data as text, "signature": the Base64 Ed25519
// signature of that text by the store's key}.
class StoreReceipt {
 public:
  static std::string Make(const StoreTransaction& transaction, const std::string& storeName,
                          const std::string& packageName, const engine::Bytes& signingSeed);
};

}  // namespace platform
