#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/Product.h"

namespace platform {

class SimulatedStore;

// The started store as the game holds it: the registered products (by id)
// and the purchase request. Answers come through the listener.
class StoreController {
 public:
  StoreController(std::vector<std::shared_ptr<Product>> products, std::uint64_t session)
      : products_(std::move(products)), session_(session) {}

  // The registered product with this id, or null.
  std::shared_ptr<Product> WithID(const std::string& id) const;
  const std::vector<std::shared_ptr<Product>>& All() const { return products_; }
  void InitiatePurchase(const std::string& productId);
  // Whether the store holds a running subscription of this product now (by
  // the device clock).
  bool IsSubscribed(const std::string& productId) const;

 private:
  std::vector<std::shared_ptr<Product>> products_;
  std::uint64_t session_;
};

// The store's extras of one platform: the Apple-style restore of earlier
// transactions (owned non-consumables and running subscriptions are
// delivered again, then the answer) and the deferred-purchase listener.
class AppleExtensions {
 public:
  explicit AppleExtensions(std::uint64_t session) : session_(session) {}
  void RestoreTransactions(std::function<void(bool)> onDone);
  void RegisterPurchaseDeferredListener(std::function<void(const std::shared_ptr<Product>&)> listener);

 private:
  std::uint64_t session_;
};

class ExtensionProvider {
 public:
  explicit ExtensionProvider(std::uint64_t session) : apple_(session) {}
  AppleExtensions& GetAppleExtensions() { return apple_; }

 private:
  AppleExtensions apple_;
};

}  // namespace platform
