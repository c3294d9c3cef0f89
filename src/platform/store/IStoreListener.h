#pragma once

#include <memory>

#include "platform/store/Product.h"

namespace platform {

class StoreController;
class ExtensionProvider;

// What the store calls on the game, always on the main thread and never
// inside one of the game's own calls to the store.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const std::shared_ptr<Product>& purchased) = 0;
  virtual void OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized(const std::shared_ptr<StoreController>& controller,
                             const std::shared_ptr<ExtensionProvider>& extensions) = 0;
};

}  // namespace platform
