#pragma once

#include <string>
#include <vector>

#include "social/Network_RewardOutputModel.h"

namespace OrvoNetwork {

// One event the player took part in, with its reward and whether it was
// claimed.
struct EventRecord {
  std::string event_id;
  std::vector<Network_RewardModel> reward;
  bool has_got_reward = false;
};

}  // namespace OrvoNetwork
