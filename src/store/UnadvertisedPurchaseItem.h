#pragma once

#include "store/BasePurchaseItem.h"

// The product that removes the ads for good.
class UnadvertisedPurchaseItem : public BasePurchaseItem {
 public:
  std::shared_ptr<BasePurchaseItem> Clone() const override {
    return std::make_shared<UnadvertisedPurchaseItem>(*this);
  }
};
