#include "store/DiamondPurchaseItem.h"

#include "engine/json/JsonRead.h"

using engine::JsonRead;

void DiamondPurchaseItem::FromJson(const engine::Json& row) {
  BasePurchaseItem::FromJson(row);
  diamond = JsonRead::FieldOr<int>(row, "diamond", diamond);
  off = JsonRead::FieldOr<int>(row, "off", off);
}

engine::Json DiamondPurchaseItem::ToJson() const {
  engine::Json json = BasePurchaseItem::ToJson();
  json["diamond"] = diamond;
  json["off"] = off;
  return json;
}
