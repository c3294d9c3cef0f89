/*
 * Searches the controller's products for a subscription that runs now, stopping at the first; a
 * null controller counts as none.
 */
#include "store/OrvoPurchaseHandler.h"

namespace OrvoPurchase {

bool AnySubscriptionRuns(const std::shared_ptr<platform::StoreController>& controller) {
  if (!controller) return false;
  for (const auto& product : controller->All()) {
    if (product->definition.type == platform::ProductType::Subscription &&
        controller->IsSubscribed(product->definition.id)) {
      return true;
    }
  }
  return false;
}

}  // namespace OrvoPurchase
