#pragma once

#include <memory>
#include <string>
#include <vector>

#include "store/BasePurchaseItem.h"
#include "store/DiamondPurchaseItem.h"
#include "store/LimitedPurchaseItem.h"
#include "store/UnadvertisedPurchaseItem.h"

// The product manager behind PurchaseDataManager: the catalogue and the
// purchase request. Getters give null (or "") without such a product.
class IPurchaseManager {
 public:
  virtual ~IPurchaseManager() = default;
  virtual std::string VIPSubscriptionID() const = 0;
  virtual std::shared_ptr<BasePurchaseItem> VIPSubscription() const = 0;
  virtual std::vector<std::shared_ptr<DiamondPurchaseItem>> DiamondPurchaseItems() const = 0;
  virtual std::shared_ptr<::UnadvertisedPurchaseItem> UnadvertisedPurchaseItem() const = 0;
  virtual std::vector<std::shared_ptr<LimitedPurchaseItem>> LimitedPurchaseItems() const = 0;
  virtual void Init() = 0;
  virtual void OnPurchaseClicked(const std::string& productId) = 0;
};
