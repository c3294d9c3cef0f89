#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/StoreEnums.h"

namespace platform {

// A purchase the store has taken the money for but the game has not yet
// answered "complete" (or, deferred, not yet been paid).
struct StoreTransaction {
  std::string productId;
  ProductType type = ProductType::Consumable;
  std::string orderId;
  std::string purchaseToken;
  std::int64_t purchaseTimeMs = 0;
  bool autoRenewing = false;
  // Pay later: delivered from this time on (device clock); 0 once paid.
  std::int64_t deferredUntilMs = 0;
};

struct StoreSubscription {
  std::string productId;
  std::string orderId;
  std::string purchaseToken;
  std::int64_t purchaseTimeMs = 0;
  std::int64_t expiresMs = 0;
  bool autoRenewing = true;
};

// What the store keeps of the player between runs: owned non-consumables,
// subscriptions and unfinished transactions, in one JSON file of the data
// folder, written whole and atomically after every change.
struct StoreState {
  static constexpr const char* kFile = "simulated-store.json";
  static constexpr std::int64_t kSubscriptionPeriodMs = 7LL * 24 * 3600 * 1000;

  std::vector<std::string> ownedNonConsumables;
  std::vector<StoreSubscription> subscriptions;
  std::vector<StoreTransaction> unfinished;
  std::uint64_t nextOrderNumber = 1;

  // A missing file is an empty state. A file that cannot be read is reported
  // with its name and moved aside, and the state starts empty.
  static StoreState Load();
  bool Save() const;

  bool Owns(const std::string& productId) const;
  // The subscription of the product, renewed for every period that ended
  // while it renews; null when there is none.
  StoreSubscription* SubscriptionOf(const std::string& productId, std::int64_t nowMs);
  bool IsSubscribed(const std::string& productId, std::int64_t nowMs);
  StoreTransaction* Unfinished(const std::string& orderId);
  void Finish(const std::string& orderId);
};

}  // namespace platform
