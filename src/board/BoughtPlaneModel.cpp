/*
 * Writes a price-book entry to JSON and reads it back under the same five member names. A name
 * changed on one side only would make the reader fall back to the default without an error.
 */
#include "board/BoughtPlaneModel.h"

#include "engine/json/JsonRead.h"

engine::Json BoughtPlaneModel::ToJson() const {
  engine::Json json = engine::Json::object();
  json["PlaneLevel"] = PlaneLevel;
  json["CurrentPrice"] = CurrentPrice.ToJson();
  json["IsUnlock"] = IsUnlock;
  json["IsEverShow"] = IsEverShow;
  json["UnlockLevel"] = UnlockLevel;
  return json;
}

BoughtPlaneModel BoughtPlaneModel::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  BoughtPlaneModel model;
  model.PlaneLevel = JsonRead::FieldOr<int>(json, "PlaneLevel", model.PlaneLevel);
  // Without a saved price the default-constructed BigNumber stays; a present one is decoded by
  // BigNumber itself.
  if (auto price = JsonRead::Optional<engine::Json>(json, "CurrentPrice")) {
    model.CurrentPrice = BigNumber::FromSavedAmount(*price);
  }
  model.IsUnlock = JsonRead::FieldOr<bool>(json, "IsUnlock", model.IsUnlock);
  model.IsEverShow = JsonRead::FieldOr<bool>(json, "IsEverShow", model.IsEverShow);
  model.UnlockLevel = JsonRead::FieldOr<int>(json, "UnlockLevel", model.UnlockLevel);
  return model;
}
