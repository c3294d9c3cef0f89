#include "board/UserOwnedPlane.h"

#include "engine/json/JsonRead.h"

engine::Json UserOwnedPlane::ToJson() const {
  engine::Json json = engine::Json::object();
  json["OwnedPlaneLevel"] = OwnedPlaneLevel;
  json["OwnedPlanePos"] = OwnedPlanePos;
  json["IsInPlay"] = IsInPlay;
  json["TmpSpeed"] = TmpSpeed;
  return json;
}

UserOwnedPlane UserOwnedPlane::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  UserOwnedPlane plane;
  plane.OwnedPlaneLevel = JsonRead::FieldOr<int>(json, "OwnedPlaneLevel", plane.OwnedPlaneLevel);
  plane.OwnedPlanePos = JsonRead::FieldOr<int>(json, "OwnedPlanePos", plane.OwnedPlanePos);
  plane.IsInPlay = JsonRead::FieldOr<bool>(json, "IsInPlay", plane.IsInPlay);
  plane.TmpSpeed = JsonRead::FieldOr<double>(json, "TmpSpeed", plane.TmpSpeed);
  return plane;
}
