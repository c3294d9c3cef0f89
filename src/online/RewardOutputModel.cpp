/*
 * Copies a claim answer into the game's own model, replacing the reward list so that repeated
 * claims do not add up.
 */
#include "online/RewardOutputModel.h"

namespace OrvoNetwork {

RewardOutputModel& RewardOutputModel::SetModel(const Network_RewardOutputModel& claim) {
  if (!claim.reward) return *this;
  RewardModelList.clear();
  for (const Network_RewardModel& reward : *claim.reward) RewardModelList.push_back({reward.reward_type, reward.reward_detail});
  if (const auto& record = claim.user_record) {
    // The values are matched by position, so their order must follow the declaration of
    // RewardRecord; swapping two texts would still compile.
    UserRecord = {record->rank,     record->score_number_part, record->score_unit_part,
                  record->event_id, record->has_got_reward,    record->user_id};
  }
  return *this;
}

}  // namespace OrvoNetwork
