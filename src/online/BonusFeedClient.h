#pragma once

#include <cstdint>
#include <string>

#include "online/APIInput.h"
#include "online/APIOutput.h"
#include "online/BonusFeedOutputModel.h"
#include "online/RequestCallbacks.h"

namespace OrvoNetwork::BonusFeed {

class QueryBonusFeedOutput : public APIOutput {
 public:
  // The feed of the answer; an empty model (no list) for an empty answer.
  // Throws engine::JsonError for an answer that does not read as a feed.
  OrvoNetwork::BonusFeed::BonusFeedOutputModel BonusFeedOutputModel() const;
};

using GetRewardOutput = APIOutput;

// The envelope and "bonus_timestamp", the mail reported as taken.
class GetRewardInput : public APIInput {
 public:
  std::int64_t bonus_timestamp = 0;

 protected:
  void WriteFields(engine::Json& body) const override { body["bonus_timestamp"] = bonus_timestamp; }
};

// The backend's bonus feed (mails that carry a reward), built like the main
// client: each call is one attempt.
class Client {
 public:
  // GET "/kpx/bonus_feeds/fetch/" + the user id; nothing without a user id.
  static void QueryBonusFeeds(RequestSuccess<QueryBonusFeedOutput> onSuccess, RequestFail onFail);
  // POST "/kpx/bonus_feeds/get_reward/" + the user id (also without one).
  static void GetBonusReward(std::int64_t bonusTimestamp, RequestSuccess<GetRewardOutput> onSuccess,
                             RequestFail onFail);
};

}  // namespace OrvoNetwork::BonusFeed
