/*
 * Copies an owned plane into a flat record and writes that record out as a JSON object.
 */
#include "board/PlayerOwnPlane.h"

#include <cstdio>

PlayerOwnPlane::PlayerOwnPlane(const UserOwnedPlane& plane)
    : OwnedPlaneLevel(plane.OwnedPlaneLevel), OwnedPlanePos(plane.OwnedPlanePos), IsInPlay(plane.IsInPlay) {
  char text[64];
  // Rounds to two decimals: 2 becomes "2.00" and 1.256 becomes "1.26".
  std::snprintf(text, sizeof text, "%.2f", plane.SavedSpeed());
  TmpSpeed = text;
}

engine::Json PlayerOwnPlane::ToJson() const {
  engine::Json json = engine::Json::object();
  json["OwnedPlaneLevel"] = OwnedPlaneLevel;
  json["OwnedPlanePos"] = OwnedPlanePos;
  json["IsInPlay"] = IsInPlay;
  json["TmpSpeed"] = TmpSpeed;
  return json;
}
