/*
 * Adds the one membership field to the base row's JSON in both directions; a row without the key
 * keeps the current value.
 */
#include "store/MemberShipPurchaseItem.h"

#include "engine/json/JsonRead.h"

void MemberShipPurchaseItem::FromJson(const engine::Json& row) {
  BasePurchaseItem::FromJson(row);
  open_new_group = engine::JsonRead::FieldOr<std::string>(row, "open_new_group", open_new_group);
}

engine::Json MemberShipPurchaseItem::ToJson() const {
  engine::Json json = BasePurchaseItem::ToJson();
  json["open_new_group"] = open_new_group;
  return json;
}
