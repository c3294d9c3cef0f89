#pragma once

#include "engine/core/OrderedMap.h"
#include <optional>
#include <string>

#include "foundation/BigNumber.h"

// The coins a player would find after so many hours away, per board kind,
// which the offline-earnings notification quotes. Saved as JSON text.
class OfflineNotificationModel {
 public:
  using RewardDic = engine::OrderedMap<int, BigNumber>;

  std::optional<RewardDic> MainSceneRewardDic;
  std::optional<RewardDic> EventSceneRewardDic;

  // "" for none; else a JSON array with one object per entry in the order they were added:
  // {"key": hours, "big_number_num": mantissa, "big_number_unit": units}.
  static std::string RewardDicToJson(const std::optional<RewardDic>& dic);
  // None for "" or for text that is not such an array.
  static std::optional<RewardDic> JsonToRewardDic(const std::string& text);
};
