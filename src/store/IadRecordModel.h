#pragma once

#include <memory>

#include "engine/json/Json.h"
#include "platform/store/Product.h"
#include "store/BasePurchaseItem.h"

// A purchase recorded as pending until its grant: the store's product (what
// the completion reads of it: id, kind, localized price, title, currency,
// receipt and transaction id) and the product row.
struct IadRecordModel {
  std::shared_ptr<platform::Product> Product;
  std::shared_ptr<::BasePurchaseItem> BasePurchaseItem;

  engine::Json ToJson() const;
  // Throws engine::JsonError (or std::exception) for a record that does not read.
  static IadRecordModel FromJson(const engine::Json& json);
};
