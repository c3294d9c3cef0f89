#pragma once

#include <cstdint>

#include "board/BigNumber.h"
#include "engine/json/Json.h"

// One plane of the player on the apron: its level, its cell, whether it is
// flying on the track (a flying plane keeps its cell), and a factor on its
// income that the flight changes for a while. The plane inventory owns the
// record and shares it (the plane item on the board holds the same one), so
// a change through either is seen by both.
struct UserOwnedPlane {
  std::int32_t OwnedPlaneLevel = 0;
  std::int32_t OwnedPlanePos = 0;
  bool IsInPlay = false;
  double TmpSpeed = 1.0;

  // The plane's income per second: its level's row of the plane-level table
  // of the board on screen, times TmpSpeed. A level without a row throws
  // std::out_of_range; no board built, std::logic_error.
  BigNumber ProfitPerSec() const;

  // {"OwnedPlaneLevel", "OwnedPlanePos", "IsInPlay", "TmpSpeed"}.
  engine::Json ToJson() const;
  // A missing member keeps its default; a member of another type throws
  // engine::JsonError.
  static UserOwnedPlane FromJson(const engine::Json& json);
};
