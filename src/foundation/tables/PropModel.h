#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One level of a prop card (type 1 track profit, 2 plane discount, 3 offline
// time) with what the level-up to it costs in cards and medals.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct PropModel {
  PropModel() = default;
  PropModel(std::int32_t id, std::string name, std::int32_t type, float value, std::int32_t level, std::int32_t cardPrice,
            std::int32_t medalPrice)
      : PropId(id), PropName(std::move(name)), PropType(type), PropValue(value), PropLevel(level),
        PropCardPrice(cardPrice), PropMedalPrice(medalPrice) {}

  std::int32_t PropId = 0;
  std::string PropName;
  std::int32_t PropType = 0;
  float PropValue = 0.0f;
  std::int32_t PropLevel = 0;
  std::int32_t PropCardPrice = 0;
  std::int32_t PropMedalPrice = 0;
};
