#pragma once

#include <cstdint>

#include "ui/BaseWindowContextData.h"

// Prop cards a task rewards, for the reward-obtained window: the card kind
// (a PropType number) and how many.
class MSRewardCardObtainModel : public BaseWindowContextData {
 public:
  MSRewardCardObtainModel(std::int32_t cardType, std::int32_t cardNum) : cardType(cardType), cardNum(cardNum) {}

  std::int32_t cardType;
  std::int32_t cardNum;
};
