/*
 * Reads a leaderboard answer with its player rows and writes a row back to JSON. A row's FromJson
 * and ToJson share the same eight keys, so a new field has to go into both or it is lost on the
 * way back.
 */
#include "social/Network_UserLeaderboard.h"

#include "social/WireJson.h"

using engine::JsonRead;

Network_UserInfo Network_UserInfo::FromJson(const engine::Json& json) {
  social_wire::RequireObject(json, "player row");
  Network_UserInfo row;
  row.user_id = JsonRead::FieldOr<std::string>(json, "user_id", "");
  row.user_name = JsonRead::FieldOr<std::string>(json, "user_name", "");
  row.picture_url = JsonRead::FieldOr<std::string>(json, "picture_url", "");
  row.rank = JsonRead::FieldOr<int>(json, "rank", 0);
  row.score_number_part = JsonRead::FieldOr<std::string>(json, "score_number_part", "");
  row.score_unit_part = JsonRead::FieldOr<std::string>(json, "score_unit_part", "");
  row.vip_user = JsonRead::FieldOr<int>(json, "vip_user", 0);
  row.sns_id = JsonRead::FieldOr<std::string>(json, "sns_id", "");
  return row;
}

// Defaults are written too: a row read without "sns_id" comes out with an empty one.
engine::Json Network_UserInfo::ToJson() const {
  engine::Json row = engine::Json::object();
  row["user_id"] = user_id;
  row["user_name"] = user_name;
  row["picture_url"] = picture_url;
  row["rank"] = rank;
  row["score_number_part"] = score_number_part;
  row["score_unit_part"] = score_unit_part;
  row["vip_user"] = vip_user;
  row["sns_id"] = sns_id;
  return row;
}

Network_UserLeaderboard Network_UserLeaderboard::FromJson(const engine::Json& json) {
  social_wire::RequireObject(json, "leaderboard");
  Network_UserLeaderboard board;
  // The two lists are read independently; nothing here merges them or compares user_rank with
  // their rows.
  board.top_list = social_wire::ListOf<Network_UserInfo>(json, "top_list");
  board.nearby_list = social_wire::ListOf<Network_UserInfo>(json, "nearby_list");
  // The count and user_rank are read as 64-bit, while a row's own rank is read as int.
  board.total_player_count = JsonRead::FieldOr<std::int64_t>(json, "total_player_count", 0);
  board.user_rank = JsonRead::FieldOr<std::int64_t>(json, "user_rank", 0);
  return board;
}
