/*
 * Supplies the editor's answers to the store wrapper's platform questions; GAME_DEV_TOOLS decides
 * at compile time which store mode is set.
 */
#include "store/OrvoPurchaseEditorHandler.h"

namespace OrvoPurchase {

void OrvoPurchaseEditorHandler::SetIAPMode(platform::ConfigurationBuilder& configuration) {
#ifdef GAME_DEV_TOOLS
  configuration.SetMode(platform::StoreMode::AlwaysSucceed);
#else
  configuration.SetMode(platform::StoreMode::Production);
#endif
}

void OrvoPurchaseEditorHandler::SetAppleExtensions(const std::shared_ptr<platform::ExtensionProvider>&) {}

// The controller is not asked, so even a test purchase that succeeds leaves this false.
bool OrvoPurchaseEditorHandler::IsSubscriptionActive(const std::shared_ptr<platform::StoreController>&) {
  return false;
}

bool OrvoPurchaseEditorHandler::Restore(const std::shared_ptr<platform::StoreController>&, std::function<void()>) {
  return false;
}

}  // namespace OrvoPurchase
