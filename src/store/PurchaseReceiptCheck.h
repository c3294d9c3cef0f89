#pragma once

#include <optional>
#include <string>

// Checks a delivered purchase before anything is granted: the receipt's
// purchase data must carry the store's Ed25519 signature (the public key is
// the setting public_key of [store] in "Config/app_config"), name the
// purchased product and the game's own package ("packagename" of the app
// configuration). The receipt itself is never logged.
class PurchaseReceiptCheck {
 public:
  static constexpr const char* kSection = "store";

  struct Purchase {
    std::string orderId;
    std::string productId;
    std::string purchaseToken;
  };
  struct Result {
    std::optional<Purchase> purchase;
    // Why the receipt was refused, for the log (never the receipt).
    std::string problem;
  };

  static Result Check(const std::string& receipt, const std::string& productId);
  // Tests and tools: another key for the rest of the process.
  static void UsePublicKeyForTesting(std::optional<std::string> base64Key);
};
