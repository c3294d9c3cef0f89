#pragma once

#include <cstdint>
#include <string>

#include "board/UserOwnedPlane.h"
#include "engine/json/Json.h"

// The text form of an owned plane that uploads and the player profile carry:
// the plane's level, cell and flying state, and its income factor without a
// running boost as fixed-point text with two decimals ("1.50").
struct PlayerOwnPlane {
  std::int32_t OwnedPlaneLevel = 0;
  std::int32_t OwnedPlanePos = 0;
  bool IsInPlay = false;
  std::string TmpSpeed = "1";

  PlayerOwnPlane() = default;
  explicit PlayerOwnPlane(const UserOwnedPlane& plane);

  // {"OwnedPlaneLevel", "OwnedPlanePos", "IsInPlay", "TmpSpeed"}.
  engine::Json ToJson() const;
};
