#pragma once

#include <string>

namespace platform {

// The kinds of product the store sells.
enum class ProductType { Consumable, NonConsumable, Subscription };

// How the store runs: for real (the purchase sheet asks the player) or, in
// builds with developer tools, answering every purchase with success.
enum class StoreMode { Production, AlwaysSucceed };

// Why a purchase failed, as the store names it.
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

// Why the store did not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// The game's answer to a delivered purchase: Complete finishes the
// transaction; Pending keeps it, and the store delivers it again at the next
// start.
enum class PurchaseProcessingResult { Complete, Pending };

std::string NameOf(PurchaseFailureReason reason);
std::string NameOf(InitializationFailureReason reason);
std::string NameOf(ProductType type);

}  // namespace platform
