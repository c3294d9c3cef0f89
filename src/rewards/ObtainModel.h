#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "ui/BaseWindowContextData.h"

// The open record of the shared reward-obtained window: the kind of reward
// (one of the ObtainConst keys) and the reward record itself, of the type its
// kind's row in ObtainKindTable names (a RewardMoneyModel for "obtain_money",
// the medal count for "obtain_medals", ...). The window reads the record with
// Payload<T>, which also takes the record by value for the shared kinds.
class ObtainModel : public BaseWindowContextData {
 public:
  ObtainModel(std::string obtainStr, std::any attach) : _ObtainStr(std::move(obtainStr)), _Attach(std::move(attach)) {}

  // The record as a T, or null when it holds something else.
  template <typename T>
  const T* Payload() const {
    if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&_Attach)) return shared->get();
    if (const auto* sharedConst = std::any_cast<std::shared_ptr<const T>>(&_Attach)) return sharedConst->get();
    return std::any_cast<T>(&_Attach);
  }

  std::string _ObtainStr;
  std::any _Attach;
  // The pending-reward record that pays this reward (0: none, or a kind
  // that grants nothing here). Written by the opener with its spend, or when
  // the window is requested.
  std::int64_t pendingRewardId = 0;
};
