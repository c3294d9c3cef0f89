/*
 * Runs purchases against the Apple store. The extension provider handed over once the store has
 * started is kept, and Restore works through it.
 */
#include "store/OrvoPurchaseIOSHandler.h"

#include "engine/core/Log.h"

namespace OrvoPurchase {

void OrvoPurchaseIOSHandler::SetIAPMode(platform::ConfigurationBuilder& configuration) {
  configuration.SetMode(platform::StoreMode::Production);
}

void OrvoPurchaseIOSHandler::SetAppleExtensions(const std::shared_ptr<platform::ExtensionProvider>& extensions) {
  m_AppleExtensions = extensions;
  if (m_AppleExtensions) {
    // The listener captures a bare this, so the handler has to live as long as the store may call
    // it.
    m_AppleExtensions->GetAppleExtensions().RegisterPurchaseDeferredListener(
        [this](const std::shared_ptr<platform::Product>& product) { OnDeferred(product); });
  }
}

void OrvoPurchaseIOSHandler::OnDeferred(const std::shared_ptr<platform::Product>&) {}

bool OrvoPurchaseIOSHandler::IsSubscriptionActive(const std::shared_ptr<platform::StoreController>& controller) {
  return AnySubscriptionRuns(controller);
}

bool OrvoPurchaseIOSHandler::Restore(const std::shared_ptr<platform::StoreController>&, std::function<void()> finish) {
  // Before SetAppleExtensions has delivered a provider there is nothing to ask, and finish is not
  // run.
  if (!m_AppleExtensions) return false;
  m_AppleExtensions->GetAppleExtensions().RestoreTransactions([finish = std::move(finish)](bool result) {
    engine::Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                      ". If no further messages, no purchases available to restore.");
    if (finish) finish();
  });
  // False even though the request went out; its end is told only through finish, which runs for
  // either result.
  return false;
}

}  // namespace OrvoPurchase
