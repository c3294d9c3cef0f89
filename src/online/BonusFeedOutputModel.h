#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace OrvoNetwork::BonusFeed {

struct RewardInfo {
  std::string reward_type;
  double count = 0.0;
};

struct BonusFeedMsg {
  std::string title;
};

// One mail of the feed; its timestamp names it when it is reported taken.
struct BonusFeedItem {
  std::int64_t timestamp = 0;
  RewardInfo reward;
  BonusFeedMsg message;
};

// The feed. An empty model has no list at all (not an empty one): callers
// treat a missing list as an empty feed.
struct BonusFeedOutputModel {
  std::optional<std::vector<BonusFeedItem>> bonus_feeds;

  // Throws engine::JsonError for an answer of the wrong shape. A mail whose
  // count is negative or not finite is left out with a logged error.
  static BonusFeedOutputModel FromJson(const engine::Json& json);
  // The same shape back: {"bonus_feeds": [...]}, or {} without a list.
  engine::Json ToJson() const;
};

}  // namespace OrvoNetwork::BonusFeed
