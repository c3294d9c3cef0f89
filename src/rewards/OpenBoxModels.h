#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "rewards/MSRewardInfoModel.h"
#include "ui/BaseWindowContextData.h"

// The rewards of one box, in the order the reward box window deals them.
class OpenBoxModels : public BaseWindowContextData {
 public:
  OpenBoxModels() = default;
  explicit OpenBoxModels(std::vector<MSRewardInfoModel> models) : models(std::move(models)) {}

  std::vector<MSRewardInfoModel>& Models() { return models; }
  const std::vector<MSRewardInfoModel>& Models() const { return models; }
  void AddModel(const MSRewardInfoModel& model) { models.push_back(model); }

  // The pending-reward record that pays this box (0: none yet). The window
  // removes each reward from it as the reward is granted.
  std::int64_t pendingRewardId = 0;

 private:
  std::vector<MSRewardInfoModel> models;
};
