/*
 * Converts a product row to and from JSON under the same five keys, so a written row can be read
 * back.
 */
#include "store/BasePurchaseItem.h"

#include "engine/json/JsonRead.h"

using engine::JsonRead;

void BasePurchaseItem::FromJson(const engine::Json& row) {
  // The current value serves as the fallback, so reading a partial row changes only the members it
  // holds. If a later member throws, the earlier ones are already replaced.
  enable = JsonRead::FieldOr<bool>(row, "enable", enable);
  title = JsonRead::FieldOr<std::string>(row, "title", title);
  product_id = JsonRead::FieldOr<std::string>(row, "product_id", product_id);
  price = JsonRead::FieldOr<std::string>(row, "price", price);
  product_type = JsonRead::FieldOr<std::string>(row, "product_type", product_type);
}

engine::Json BasePurchaseItem::ToJson() const {
  return {{"enable", enable}, {"title", title}, {"product_id", product_id}, {"price", price},
          {"product_type", product_type}};
}
