/*
 * Passes the game's purchase, subscription and restore requests on to the single SimulatedStore.
 * Purchases and restores carry the session of the start they belong to, which lets the store turn
 * away requests from an earlier one. Product look-ups stay within the controller's own list.
 */
#include "platform/store/StoreController.h"

#include <algorithm>

#include "platform/store/SimulatedStore.h"

namespace platform {

// Gives null for an id that is not in the list.
std::shared_ptr<Product> StoreController::WithID(const std::string& id) const {
  const auto found =
      std::find_if(products_.begin(), products_.end(), [&](const auto& product) { return product->definition.id == id; });
  return found == products_.end() ? nullptr : *found;
}

void StoreController::InitiatePurchase(const std::string& productId) {
  SimulatedStore::Instance().InitiatePurchase(session_, productId);
}

bool StoreController::IsSubscribed(const std::string& productId) const {
  return SimulatedStore::Instance().IsSubscribed(productId);
}

void AppleExtensions::RestoreTransactions(std::function<void(bool)> onDone) {
  SimulatedStore::Instance().RestoreTransactions(session_, std::move(onDone));
}

void AppleExtensions::RegisterPurchaseDeferredListener(std::function<void(const std::shared_ptr<Product>&)> listener) {
  SimulatedStore::Instance().SetDeferredListener(std::move(listener));
}

}  // namespace platform
