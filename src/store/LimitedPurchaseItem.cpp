/*
 * Reads and writes a limited offer as JSON on top of the base row's fields, with the same keys in
 * both directions so that a written row reads back.
 */
#include "store/LimitedPurchaseItem.h"

#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"

using engine::JsonRead;

void LimitedPurchaseItem::FromJson(const engine::Json& row) {
  BasePurchaseItem::FromJson(row);
  off = JsonRead::FieldOr<int>(row, "off", off);
  diamond = JsonRead::FieldOr<int>(row, "diamond", diamond);
  startTime = JsonRead::FieldOr<std::string>(row, "startTime", startTime);
  show_price = JsonRead::FieldOr<std::string>(row, "show_price", show_price);
  // The base fields are read first, so product_id can name the row here. Zero passes, since an
  // offer may consist of props alone.
  if (diamond < 0) throw engine::JsonError("\"diamond\" of " + product_id + ": " + std::to_string(diamond) + " is refused");
  const engine::Json list = JsonRead::FieldOr<engine::Json>(row, "props", engine::Json::array());
  if (!list.is_array()) throw engine::JsonError("\"props\": not an array");
  // The fields above keep their value when their key is missing, but props are replaced: without
  // the key the list ends up empty, and a second read does not add to the first.
  props.clear();
  for (const engine::Json& item : list) {
    props.push_back({JsonRead::FieldOr<int>(item, "prop_type", 0), JsonRead::FieldOr<int>(item, "prop_time", 0)});
  }
}

engine::Json LimitedPurchaseItem::ToJson() const {
  engine::Json json = BasePurchaseItem::ToJson();
  json["off"] = off;
  json["diamond"] = diamond;
  json["props"] = engine::Json::array();
  for (const prop& p : props) json["props"].push_back({{"prop_type", p.prop_type}, {"prop_time", p.prop_time}});
  json["startTime"] = startTime;
  json["show_price"] = show_price;
  return json;
}
