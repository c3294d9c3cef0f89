#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/APIOutput.h"
#include "online/EventRecord.h"
#include "online/LeadboardPlayerInfoModel.h"
#include "online/RewardOutputModel.h"
#include "social/EventOutputModel.h"
#include "social/FBFriendList.h"
#include "social/LeaderboardOutputModel.h"

namespace OrvoNetwork {

// The answers of the event operations. Each keeps the models its accessors
// fill; an accessor parses `output` again on every call and fills the same
// model again. An answer that does not read (no JSON, a wrong type) is
// logged and counts as an empty one; ReadError tells a caller that must not
// take such an answer for an empty one why it does not read (none when it
// does, and for an empty answer).

class EventUpdateOutput : public APIOutput {
 public:
  // The "current_event" / "finished_event" of the feed, or null.
  std::shared_ptr<EventOutputModel> CurrentEventModel() const;
  std::shared_ptr<EventOutputModel> FinishedEventModel() const;
  std::optional<std::string> ReadError() const;

 private:
  std::shared_ptr<EventOutputModel> EventOf(const char* key, std::optional<Network_EventOutputModel>& record,
                                            const std::shared_ptr<EventOutputModel>& model) const;
  mutable std::optional<Network_EventOutputModel> currentRecord;
  mutable std::optional<Network_EventOutputModel> finishedRecord;
  std::shared_ptr<EventOutputModel> currentModel = std::make_shared<EventOutputModel>();
  std::shared_ptr<EventOutputModel> finishedModel = std::make_shared<EventOutputModel>();
};

class SpecificEventOutput : public APIOutput {
 public:
  // The whole answer as one event, or null.
  std::shared_ptr<EventOutputModel> SpecificEvent() const;
  std::optional<std::string> ReadError() const;

 private:
  std::shared_ptr<EventOutputModel> model = std::make_shared<EventOutputModel>();
};

class LeaderboardUpdateOutput : public APIOutput {
 public:
  // Always a model: empty lists for an empty answer.
  std::shared_ptr<::LeaderboardOutputModel> LeaderboardOutputModel() const;
  std::optional<std::string> ReadError() const;

 private:
  std::shared_ptr<::LeaderboardOutputModel> model = std::make_shared<::LeaderboardOutputModel>();
};

class ScoreUpdateOutput : public APIOutput {
 public:
  // True only for an object whose "is_new_high_score" is true.
  bool IsNewHighScore() const;
};

class RewardUpdateOutput : public APIOutput {
 public:
  // Always a model; an empty answer leaves it empty.
  std::shared_ptr<OrvoNetwork::RewardOutputModel> RewardOutputModel() const;
  std::optional<std::string> ReadError() const;
  // The answer reads and has a "reward" list (an empty one too).
  bool HasRewardList() const;

 private:
  std::shared_ptr<OrvoNetwork::RewardOutputModel> model = std::make_shared<OrvoNetwork::RewardOutputModel>();
};

class FBFriendOutput : public APIOutput {
 public:
  // The friends' rows; none when the answer does not read.
  std::optional<FBFriendList> FriendList() const;
};

class QueryUserInfoOutput : public APIOutput {
 public:
  // Null for an empty answer or one that does not read.
  std::shared_ptr<LeadboardPlayerInfoModel> PlayerInfo() const;
};

class EngagedEventOutput : public APIOutput {
 public:
  // The records that have a reward not claimed yet (no "has_got_reward" or
  // false), in order.
  std::vector<EventRecord> UnClaimedEventRecords() const;
};

}  // namespace OrvoNetwork
