/*
 * Turns the remote event JSON into two optional leaderboard items and refuses a non-object at
 * either level. The root is checked before its keys are looked up, and an error in one board
 * abandons the whole result, so a caller never gets a half-filled configuration.
 */
#include "social/GameEventConfig.h"

#include "engine/json/JsonRead.h"

namespace {

void RequireObject(const engine::Json& json, const char* what) {
  if (!json.is_object()) {
    throw engine::JsonError(std::string(what) + ": expected an object, got " + engine::JsonRead::TypeName(json));
  }
}

std::optional<EventItem> ItemOf(const engine::Json& config, const char* key) {
  const auto item = config.find(key);
  if (item == config.end() || item->is_null()) return std::nullopt;
  // The key doubles as the error label, so a number under timed_rank reports "timed_rank: expected
  // an object, got" and its type name.
  RequireObject(*item, key);
  return EventItem::FromJson(*item);
}

}  // namespace

EventItem EventItem::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  RequireObject(json, "event item");
  EventItem item;
  item.close_any_group = JsonRead::FieldOr<bool>(json, "close_any_group", false);
  item.event_close_group = JsonRead::FieldOr<std::string>(json, "event_close_group", "");
  item.event_id = JsonRead::FieldOr<std::string>(json, "event_id", "");
  return item;
}

GameEventConfig GameEventConfig::FromJson(const engine::Json& json) {
  RequireObject(json, "\"game_event_config\"");
  GameEventConfig config;
  config.timed_rank = ItemOf(json, "timed_rank");
  config.permanent_rank = ItemOf(json, "permanent_rank");
  return config;
}
