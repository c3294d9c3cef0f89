/*
 * Supplies the Android answers to the store wrapper's platform questions, with the subscription
 * check left to the shared AnySubscriptionRuns.
 */
#include "store/OrvoPurchaseAndroidHandler.h"

namespace OrvoPurchase {

void OrvoPurchaseAndroidHandler::SetIAPMode(platform::ConfigurationBuilder& configuration) {
  configuration.SetMode(platform::StoreMode::Production);
}

void OrvoPurchaseAndroidHandler::SetAppleExtensions(const std::shared_ptr<platform::ExtensionProvider>&) {}

bool OrvoPurchaseAndroidHandler::IsSubscriptionActive(const std::shared_ptr<platform::StoreController>& controller) {
  return AnySubscriptionRuns(controller);
}

// The finish callback is dropped without being run, so nothing here reports the end of a restore.
bool OrvoPurchaseAndroidHandler::Restore(const std::shared_ptr<platform::StoreController>&, std::function<void()>) {
  return false;
}

}  // namespace OrvoPurchase
