/*
 * Turns the raw text of the event answers into models and keeps a bad answer from throwing while
 * it is parsed or read. An accessor gets its JSON from Parsed and runs the model's FromJson inside
 * Guarded, so either failure ends in a warning and a fallback value. ReadError takes the other
 * path, through ErrorOf, which returns the reason and logs nothing. The accessors that own a model
 * refill it in place and hand out the same pointer, so a caller still holding it from an earlier
 * call sees the new content.
 */
#include "online/EventOperationOutputs.h"

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"
#include "social/WireJson.h"

namespace OrvoNetwork {
namespace {

using engine::Json;

// The answer as JSON; none for an empty one or one that is not JSON (logged).
std::optional<Json> Parsed(const std::string& output, const char* what) {
  // An empty answer leaves here without a warning; only text that fails to parse is logged.
  if (output.empty()) return std::nullopt;
  auto json = engine::JsonText::TryParse(output);
  if (!json) engine::Log::Warning(std::string("The ") + what + " answer is not JSON; it counts as empty");
  return json;
}

// Runs a read of the answer; a wrong type is logged and gives the fallback.
template <typename T, typename Read>
T Guarded(const char* what, T fallback, Read read) {
  try {
    // The result is converted to T here, which lets a read that returns a plain model fill an
    // optional. Only a std::exception is turned into the fallback.
    return read();
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("The ") + what + " answer does not read: " + error.what());
    return fallback;
  }
}

// Why a non-empty answer does not read with `read`: not JSON, or the
// read's error.
template <typename Read>
std::optional<std::string> ErrorOf(const std::string& output, Read read) {
  if (output.empty()) return std::nullopt;
  const auto json = engine::JsonText::TryParse(output);
  if (!json) return "the answer is not JSON";
  try {
    read(*json);
  } catch (const std::exception& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace

// A missing key is no error: an object with neither event reads well. One unreadable event is
// enough to report the whole feed.
std::optional<std::string> EventUpdateOutput::ReadError() const {
  return ErrorOf(output, [](const Json& json) {
    social_wire::RequireObject(json, "event feed");
    for (const char* key : {"current_event", "finished_event"}) {
      if (json.contains(key)) (void)Network_EventOutputModel::FromJson(json[key]);
    }
  });
}

std::optional<std::string> SpecificEventOutput::ReadError() const {
  return ErrorOf(output, [](const Json& json) { (void)Network_EventOutputModel::FromJson(json); });
}

std::optional<std::string> LeaderboardUpdateOutput::ReadError() const {
  return ErrorOf(output, [](const Json& json) { (void)Network_UserLeaderboard::FromJson(json); });
}

std::optional<std::string> RewardUpdateOutput::ReadError() const {
  return ErrorOf(output, [](const Json& json) { (void)Network_RewardOutputModel::FromJson(json); });
}

// ReadError has already parsed the text and run FromJson without an exception, so the same two
// steps can be repeated below without a guard. Its order before the parse therefore matters.
bool RewardUpdateOutput::HasRewardList() const {
  if (output.empty() || ReadError()) return false;
  return Network_RewardOutputModel::FromJson(engine::JsonText::Parse(output)).reward.has_value();
}

std::shared_ptr<EventOutputModel> EventUpdateOutput::EventOf(const char* key,
                                                             std::optional<Network_EventOutputModel>& record,
                                                             const std::shared_ptr<EventOutputModel>& model) const {
  if (const auto json = Parsed(output, "event feed"); json && json->is_object() && json->contains(key)) {
    // The fallback is the record itself, so a feed event that does not read leaves the one from an
    // earlier call in place. The same holds when the key is absent; null comes back only while no
    // event has ever been read.
    record = Guarded<std::optional<Network_EventOutputModel>>(
        "event feed", record, [&] { return Network_EventOutputModel::FromJson((*json)[key]); });
  }
  if (!record) return nullptr;
  model->SetModel(*record);
  return model;
}

std::shared_ptr<EventOutputModel> EventUpdateOutput::CurrentEventModel() const {
  return EventOf("current_event", currentRecord, currentModel);
}

std::shared_ptr<EventOutputModel> EventUpdateOutput::FinishedEventModel() const {
  return EventOf("finished_event", finishedRecord, finishedModel);
}

std::shared_ptr<EventOutputModel> SpecificEventOutput::SpecificEvent() const {
  const auto json = Parsed(output, "event");
  if (!json) return nullptr;
  const auto record = Guarded<std::optional<Network_EventOutputModel>>(
      "event", std::nullopt, [&] { return Network_EventOutputModel::FromJson(*json); });
  if (!record) return nullptr;
  model->SetModel(*record);
  return model;
}

// The model is filled only from an answer that reads. Otherwise it is returned as it stands, so
// callers need no null check but cannot tell a failure from an empty board without ReadError.
std::shared_ptr<::LeaderboardOutputModel> LeaderboardUpdateOutput::LeaderboardOutputModel() const {
  if (const auto json = Parsed(output, "leaderboard")) {
    const auto board = Guarded<std::optional<Network_UserLeaderboard>>(
        "leaderboard", std::nullopt, [&] { return Network_UserLeaderboard::FromJson(*json); });
    if (board) model->SetModel(*board);
  }
  return model;
}

bool ScoreUpdateOutput::IsNewHighScore() const {
  const auto json = Parsed(output, "score");
  if (!json || !json->is_object()) return false;
  const auto flag = json->find("is_new_high_score");
  // The type is checked before the value is taken, so a number 1 or the text "true" counts as
  // false instead of throwing.
  return flag != json->end() && flag->is_boolean() && flag->get<bool>();
}

std::shared_ptr<OrvoNetwork::RewardOutputModel> RewardUpdateOutput::RewardOutputModel() const {
  if (const auto json = Parsed(output, "reward claim")) {
    const auto claim = Guarded<std::optional<Network_RewardOutputModel>>(
        "reward claim", std::nullopt, [&] { return Network_RewardOutputModel::FromJson(*json); });
    if (claim) model->SetModel(*claim);
  }
  return model;
}

std::optional<FBFriendList> FBFriendOutput::FriendList() const {
  const auto json = Parsed(output, "friends board");
  if (!json) return std::nullopt;
  return Guarded<std::optional<FBFriendList>>("friends board", std::nullopt,
                                              [&] { return FBFriendList::FromJson(*json); });
}

std::shared_ptr<LeadboardPlayerInfoModel> QueryUserInfoOutput::PlayerInfo() const {
  const auto json = Parsed(output, "player");
  if (!json || !json->is_object()) return nullptr;
  // Each call builds a new model, unlike the accessors that refill a shared one, so an earlier
  // result keeps its content.
  return Guarded<std::shared_ptr<LeadboardPlayerInfoModel>>("player", nullptr, [&] {
    return std::make_shared<LeadboardPlayerInfoModel>(LeadboardPlayerInfoModel::FromAnswer(*json));
  });
}

std::vector<EventRecord> EngagedEventOutput::UnClaimedEventRecords() const {
  std::vector<EventRecord> records;
  const auto json = Parsed(output, "engaged events");
  if (!json || !json->is_object() || !json->contains("records") || !(*json)["records"].is_array()) return records;
  // The guard surrounds the whole loop, so the answer is taken entirely or not at all. If the
  // third entry throws after two were collected, the result is an empty list and not those two.
  // Entries that are no object or have no "reward" are merely skipped.
  return Guarded<std::vector<EventRecord>>("engaged events", {}, [&] {
    for (const Json& entry : (*json)["records"]) {
      if (!entry.is_object() || !entry.contains("reward")) continue;
      if (engine::JsonRead::FieldOr<bool>(entry, "has_got_reward", false)) continue;
      records.push_back({engine::JsonRead::FieldOr<std::string>(entry, "event_id", ""),
                         social_wire::ListOrEmpty<Network_RewardModel>(entry, "reward"), false});
    }
    return records;
  });
}

}  // namespace OrvoNetwork
