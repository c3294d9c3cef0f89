#include "social/EventOutputModel.h"

EventStatus EventOutputModel::CurrentStatus() const {
  if (Status == "ongoing") {
    currentStatus = EventStatus::OnGoing;
  } else if (Status == "waiting") {
    currentStatus = EventStatus::Waiting;
  } else if (Status == "finished") {
    currentStatus = EventStatus::Finished;
  }
  return currentStatus;
}

EventOutputModel& EventOutputModel::SetModel(const Network_EventOutputModel& wire) {
  EventId = wire.event_id;
  StartTimestamp = wire.start_timestamp / 1000;
  DeadlineTimestamp = wire.deadline_timestamp / 1000;
  if (wire.reward_config) {
    RewardList.clear();
    for (const Network_EventRewardConfigModel& band : wire.reward_config->reward_list) {
      EventRewardConfigModel tier{band.floor_rank, band.upper_rank, {}};
      for (const Network_EventRewardModel& reward : band.reward) {
        tier.RewardList.push_back({reward.reward_type, reward.reward_detail});
      }
      RewardList.push_back(std::move(tier));
    }
  }
  Title = wire.title;
  Desc = wire.desc;
  Status = wire.status;
  return *this;
}
