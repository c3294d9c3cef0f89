#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "social/Network_RewardOutputModel.h"

namespace OrvoNetwork {

// A leaderboard reward claim as the game uses it: the rewards and the
// player's final standing.
struct RewardOutputModel {
  struct RewardModel {
    std::string RewardType;
    std::string RewardDetail;
  };
  struct RewardRecord {
    std::int32_t Rank = 0;
    std::string ScoreNum;
    std::string ScoreUnit;
    std::string EventID;
    std::int32_t HasGotReward = 0;
    std::string UserID;
  };

  std::vector<RewardModel> RewardModelList;
  RewardRecord UserRecord;

  // An answer without "reward" leaves the model as it was, record included;
  // otherwise the rewards are replaced and the record copied when the answer
  // has one.
  RewardOutputModel& SetModel(const Network_RewardOutputModel& claim);
};

}  // namespace OrvoNetwork
