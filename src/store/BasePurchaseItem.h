#pragma once

#include <memory>
#include <string>

#include "engine/json/Json.h"

// One product row of the purchase configuration, filled by field name; the
// windows that sell show it. A disabled row is neither registered with the
// store nor granted. `price` is a dollar text ("$4.99"), `product_type` one
// of PurchaseDataManager::MProductType.
class BasePurchaseItem {
 public:
  virtual ~BasePurchaseItem() = default;

  bool enable = false;
  std::string title;
  std::string product_id;
  std::string price;
  std::string product_type;

  // Members missing or null keep their defaults; a member of another type
  // throws engine::JsonError.
  virtual void FromJson(const engine::Json& row);
  virtual engine::Json ToJson() const;
  // A copy of the row of the same kind.
  virtual std::shared_ptr<BasePurchaseItem> Clone() const { return std::make_shared<BasePurchaseItem>(*this); }
};
