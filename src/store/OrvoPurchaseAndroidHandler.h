#pragma once

#include "store/OrvoPurchaseHandler.h"

namespace OrvoPurchase {

// The Android store: production mode, no extensions, no restore (the store
// delivers what is owned by itself).
class OrvoPurchaseAndroidHandler : public OrvoPurchaseHandler {
 public:
  void SetIAPMode(platform::ConfigurationBuilder& configuration) override;
  void SetAppleExtensions(const std::shared_ptr<platform::ExtensionProvider>& extensions) override;
  bool IsSubscriptionActive(const std::shared_ptr<platform::StoreController>& controller) override;
  bool Restore(const std::shared_ptr<platform::StoreController>& controller, std::function<void()> finish) override;
};

}  // namespace OrvoPurchase
