#pragma once

#include "store/OrvoPurchaseHandler.h"

namespace OrvoPurchase {

// The editor's store: every purchase succeeds without asking (in builds with
// developer tools; elsewhere the store runs as in production), and no
// subscription ever runs.
class OrvoPurchaseEditorHandler : public OrvoPurchaseHandler {
 public:
  void SetIAPMode(platform::ConfigurationBuilder& configuration) override;
  void SetAppleExtensions(const std::shared_ptr<platform::ExtensionProvider>& extensions) override;
  bool IsSubscriptionActive(const std::shared_ptr<platform::StoreController>& controller) override;
  bool Restore(const std::shared_ptr<platform::StoreController>& controller, std::function<void()> finish) override;
};

}  // namespace OrvoPurchase
