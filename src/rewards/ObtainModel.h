#pragma once

#include <any>
#include <string>
#include <utility>

#include "ui/BaseWindowContextData.h"

// The open record of the shared reward-obtained window: the kind of reward
// ("obtain_money", "obtain_plane", "obtain_star", ...) and the reward record
// itself (a shared RewardMoneyModel, RewardPlaneModel, RewardStarModel or a
// RewardBadgeModel), which the window casts by the kind.
class ObtainModel : public BaseWindowContextData {
 public:
  ObtainModel(std::string obtainStr, std::any attach) : _ObtainStr(std::move(obtainStr)), _Attach(std::move(attach)) {}

  std::string _ObtainStr;
  std::any _Attach;
};
