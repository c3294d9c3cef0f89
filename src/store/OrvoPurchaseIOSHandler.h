#pragma once

#include <memory>

#include "store/OrvoPurchaseHandler.h"

namespace OrvoPurchase {

// The Apple store: production mode, the Apple extensions kept at start (with
// a deferred-purchase listener that does nothing) and the restore of earlier
// transactions.
class OrvoPurchaseIOSHandler : public OrvoPurchaseHandler {
 public:
  void SetIAPMode(platform::ConfigurationBuilder& configuration) override;
  void SetAppleExtensions(const std::shared_ptr<platform::ExtensionProvider>& extensions) override;
  bool IsSubscriptionActive(const std::shared_ptr<platform::StoreController>& controller) override;
  bool Restore(const std::shared_ptr<platform::StoreController>& controller, std::function<void()> finish) override;

 private:
  void OnDeferred(const std::shared_ptr<platform::Product>& product);

  std::shared_ptr<platform::ExtensionProvider> m_AppleExtensions;
};

}  // namespace OrvoPurchase
