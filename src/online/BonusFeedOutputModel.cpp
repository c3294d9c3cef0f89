/*
 * Converts the bonus feed between JSON and its model. Reading fills in defaults for missing fields
 * and drops mails whose reward is not payable, so a model read and written again can hold fewer
 * entries than the answer did.
 */
#include "online/BonusFeedOutputModel.h"

#include "engine/json/JsonRead.h"
#include "foundation/RewardAmount.h"

namespace OrvoNetwork::BonusFeed {

BonusFeedOutputModel BonusFeedOutputModel::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  BonusFeedOutputModel model;
  const auto list = JsonRead::Optional<engine::Json>(json, "bonus_feeds");
  // No list leaves the optional unset, which differs from a list without entries; a value that is
  // present but not an array throws below.
  if (!list) return model;
  if (!list->is_array()) throw engine::JsonError("\"bonus_feeds\": a list, not " + JsonRead::TypeName(*list));
  // Created before the loop, so an empty array, or one whose mails are all dropped, still gives an
  // empty list.
  model.bonus_feeds.emplace();
  for (const engine::Json& entry : *list) {
    BonusFeedItem item;
    item.timestamp = JsonRead::FieldOr<std::int64_t>(entry, "timestamp", 0);
    // A mail without a reward gets an empty object here, so the two reads below fall back to type
    // "" and count 0.
    const engine::Json reward = JsonRead::FieldOr<engine::Json>(entry, "reward", engine::Json::object());
    item.reward.reward_type = JsonRead::FieldOr<std::string>(reward, "reward_type", "");
    item.reward.count = JsonRead::FieldOr<double>(reward, "count", 0.0);
    const engine::Json message = JsonRead::FieldOr<engine::Json>(entry, "message", engine::Json::object());
    item.message.title = JsonRead::FieldOr<std::string>(message, "title", "");
    // A mail that would take currency away is not shown, so it cannot be taken.
    if (!foundation::IsPayableReward(item.reward.count, "the mail of " + std::to_string(item.timestamp))) continue;
    model.bonus_feeds->push_back(std::move(item));
  }
  return model;
}

engine::Json BonusFeedOutputModel::ToJson() const {
  engine::Json json = engine::Json::object();
  // Keeps the distinction made when reading: an unset list writes {}, an empty one writes
  // {"bonus_feeds": []}.
  if (!bonus_feeds) return json;
  engine::Json& list = json["bonus_feeds"] = engine::Json::array();
  for (const BonusFeedItem& item : *bonus_feeds) {
    list.push_back({{"timestamp", item.timestamp},
                    {"reward", {{"reward_type", item.reward.reward_type}, {"count", item.reward.count}}},
                    {"message", {{"title", item.message.title}}}});
  }
  return json;
}

}  // namespace OrvoNetwork::BonusFeed
