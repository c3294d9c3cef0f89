#pragma once

#include <functional>
#include <memory>

#include "platform/store/ConfigurationBuilder.h"
#include "platform/store/StoreController.h"

namespace OrvoPurchase {

// What differs between the platforms the store wrapper runs on.
class OrvoPurchaseHandler {
 public:
  virtual ~OrvoPurchaseHandler() = default;
  // Sets the store's mode before it starts.
  virtual void SetIAPMode(platform::ConfigurationBuilder& configuration) = 0;
  // Runs when the store has started.
  virtual void SetAppleExtensions(const std::shared_ptr<platform::ExtensionProvider>& extensions) = 0;
  // Whether the VIP subscription runs now, by the store.
  virtual bool IsSubscriptionActive(const std::shared_ptr<platform::StoreController>& controller) = 0;
  // Restores earlier transactions; `finish` runs when the restore is over.
  virtual bool Restore(const std::shared_ptr<platform::StoreController>& controller, std::function<void()> finish) = 0;
};

// Whether the controller holds a running subscription of any registered
// subscription product (the game sells one VIP membership at a time).
bool AnySubscriptionRuns(const std::shared_ptr<platform::StoreController>& controller);

}  // namespace OrvoPurchase
