#pragma once

#include <cstdint>
#include <string>

// An airdrop box (row k is box id k + 1): its diamond price and the reward ids,
// separated by ';', that it rolls.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct AirdropModel {
  std::int32_t id = 0;
  std::int32_t airdropId = 0;
  std::int32_t airdropType = 0;
  std::string airdropName;
  std::int32_t airdropPrice = 0;
  std::string airdropReward;
};
