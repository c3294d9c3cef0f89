#pragma once

#include <cstdint>

#include "store/BasePurchaseItem.h"

// A diamond pack: the diamonds it grants and its bonus percentage (0: none).
class DiamondPurchaseItem : public BasePurchaseItem {
 public:
  std::int32_t diamond = 0;
  std::int32_t off = 0;

  void FromJson(const engine::Json& row) override;
  engine::Json ToJson() const override;
  std::shared_ptr<BasePurchaseItem> Clone() const override { return std::make_shared<DiamondPurchaseItem>(*this); }
};
