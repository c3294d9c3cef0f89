#pragma once

#include <cstdint>

#include "engine/json/Json.h"

// One card kind in the card summary sent with analytics: its level, whether
// the cards for the next level are held, and whether the medals are.
struct CardSubStatus {
  std::int32_t card_level = 0;
  bool card_enough = false;
  bool material_enough = false;

  // {"card_level":..,"card_enough":..,"material_enough":..}, in that order.
  engine::Json ToJson() const {
    engine::Json json = engine::Json::object();
    json["card_level"] = card_level;
    json["card_enough"] = card_enough;
    json["material_enough"] = material_enough;
    return json;
  }
};
