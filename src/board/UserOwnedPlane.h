#pragma once

#include <cstdint>

#include "foundation/BigNumber.h"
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
  // The income factor in force, a running tap boost included.
  double TmpSpeed = 1.0;
  // The part of TmpSpeed that running boosts add (1.0 when none runs). It is
  // never saved: a boost lasts a second, a save lasts for good.
  double BoostFactor = 1.0;

  // A boost multiplies the factor in force for a while; its end divides it
  // back out.
  void StartBoost(double factor);
  void EndBoost(double factor);
  // TmpSpeed without the running boosts: what saves and uploads carry.
  double SavedSpeed() const { return TmpSpeed / BoostFactor; }

  // The plane's income per second: its level's row of the plane-level table
  // of the board on screen, times TmpSpeed. A level without a row throws
  // std::out_of_range; no board built, std::logic_error.
  BigNumber ProfitPerSec() const;

  // {"OwnedPlaneLevel", "OwnedPlanePos", "IsInPlay", "TmpSpeed"}, the last
  // being SavedSpeed().
  engine::Json ToJson() const;
  // A missing member keeps its default; a member of another type throws
  // engine::JsonError. The factor starts at 1.0 whatever was saved: only a
  // boost ever moves it, and saves of earlier builds could hold a boost
  // that had ended long ago.
  static UserOwnedPlane FromJson(const engine::Json& json);
};
