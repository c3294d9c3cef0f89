#pragma once

#include <string>

#include "store/BasePurchaseItem.h"

// A VIP subscription; `open_new_group` lists the user groups ('#'-separated)
// it is offered to under the new membership rule.
class MemberShipPurchaseItem : public BasePurchaseItem {
 public:
  std::string open_new_group;

  void FromJson(const engine::Json& row) override;
  engine::Json ToJson() const override;
  std::shared_ptr<BasePurchaseItem> Clone() const override { return std::make_shared<MemberShipPurchaseItem>(*this); }
};
