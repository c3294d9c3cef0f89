/*
 * Reads and writes the two diamond fields on top of the base row's, base part first both ways.
 */
#include "store/DiamondPurchaseItem.h"

#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"

using engine::JsonRead;

void DiamondPurchaseItem::FromJson(const engine::Json& row) {
  BasePurchaseItem::FromJson(row);
  // A missing key keeps the field's current value, so a fresh row reads as 0 diamonds with no
  // bonus.
  diamond = JsonRead::FieldOr<int>(row, "diamond", diamond);
  off = JsonRead::FieldOr<int>(row, "off", off);
  // A product that would take diamonds for its price is no product.
  if (diamond < 0) throw engine::JsonError("\"diamond\" of " + product_id + ": " + std::to_string(diamond) + " is refused");
}

engine::Json DiamondPurchaseItem::ToJson() const {
  engine::Json json = BasePurchaseItem::ToJson();
  json["diamond"] = diamond;
  json["off"] = off;
  return json;
}
