/*
 * Converts a player's record in both directions: from the live managers into the struct, from the
 * struct to JSON for the upload, and from JSON back into the struct. ToJson and FromJson share key
 * names and nesting, so a key renamed in one has to be renamed in the other. FromJson names a
 * fallback for each field except the optional picture address, while OfThisPlayer takes what the
 * managers hold at the moment of the call.
 */
#include "online/PlayerNetworkData.h"

#include <stdexcept>

#include "board/CalculateMoneyUtil.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/json/JsonRead.h"
#include "foundation/ConvertUtil.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "store/PurchaseDataManager.h"

namespace OrvoNetwork {

// The result is a snapshot: later changes in the managers do not reach it. The rank is not set
// here and keeps the struct's default of 4.
PlayerNetworkData PlayerNetworkData::OfThisPlayer() {
  const CommonDataManager& common = CommonDataManager::Instance();
  const NativeDataManager& scene = NativeDataManager::Instance();
  PlayerNetworkData data;
  data.career.merge_count = scene.MaxMergeTime();
  // Only a std::logic_error is turned into "0"; an exception of another kind leaves the method and
  // no record is made.
  try {
    data.career.profit_per_sec = CalculateMoneyUtil::GetTotalProfitPerSec().ToString();
  } catch (const std::logic_error&) {
    // No board is built yet (only before the first scene): nothing earns.
    data.career.profit_per_sec = "0";
  }
  const std::string name = common.UserName();
  data.player_info.name = name.empty() ? ConvertUtil::UserId2CaptainId(common.UserID()) : name;
  data.player_info.isVip = PurchaseDataManager::Instance().IsVip();
  data.player_info.level = scene.UserLevel();
  // An empty address leaves icon_url unset, which ToJson writes as null rather than as an empty
  // string.
  if (const std::string picture = common.FBHeadUrl(); !picture.empty()) data.player_info.icon_url = picture;
  // Without a plane manager the list stays empty. Null entries are skipped because each plane is
  // dereferenced to build its PlayerOwnPlane; the dictionary key is not used.
  if (const ::UserDataManager* planes = InstanceManager::Instance().UserDataManager()) {
    for (const auto& [position, plane] : planes->UserOwnedPlaneDic()) {
      if (plane) data.player_record.owned_planes.emplace_back(*plane);
    }
  }
  data.player_record.star_count = scene.UserOwnedStar();
  data.user_id = common.UserID();
  data.lastupdate_time = GameStateManager::Instance().CurrentUTCTimeSeconds();
  return data;
}

engine::Json PlayerNetworkData::ToJson() const {
  engine::Json planes = engine::Json::array();
  for (const PlayerOwnPlane& plane : player_record.owned_planes) planes.push_back(plane.ToJson());
  engine::Json json = engine::Json::object();
  json["user_id"] = user_id;
  json["career"] = {{"merge_count", career.merge_count}, {"profit_per_sec", career.profit_per_sec}};
  json["player_info"] = engine::Json::object();
  // The key is written even without a picture. Both branches are wrapped in engine::Json because
  // the conditional operator needs one common type.
  json["player_info"]["icon_url"] = player_info.icon_url ? engine::Json(*player_info.icon_url) : engine::Json(nullptr);
  json["player_info"]["name"] = player_info.name;
  json["player_info"]["level"] = player_info.level;
  json["player_info"]["isVip"] = player_info.isVip;
  json["player_record"] = engine::Json::object();
  json["player_record"]["owned_planes"] = std::move(planes);
  json["player_record"]["star_count"] = player_record.star_count;
  json["player_record"]["rank"] = player_record.rank;
  json["lastupdate_time"] = lastupdate_time;
  return json;
}

// The nested objects fall back to empty ones, so a record without "career" still goes through the
// field reads below and ends with that section's defaults.
PlayerNetworkData PlayerNetworkData::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  PlayerNetworkData data;
  data.user_id = JsonRead::FieldOr<std::string>(json, "user_id", "");
  const engine::Json career = JsonRead::FieldOr<engine::Json>(json, "career", engine::Json::object());
  data.career.merge_count = JsonRead::FieldOr<int>(career, "merge_count", 0);
  data.career.profit_per_sec = JsonRead::FieldOr<std::string>(career, "profit_per_sec", "");
  const engine::Json info = JsonRead::FieldOr<engine::Json>(json, "player_info", engine::Json::object());
  data.player_info.icon_url = JsonRead::Optional<std::string>(info, "icon_url");
  data.player_info.name = JsonRead::FieldOr<std::string>(info, "name", "");
  data.player_info.level = JsonRead::FieldOr<int>(info, "level", 1);
  data.player_info.isVip = JsonRead::FieldOr<bool>(info, "isVip", false);
  const engine::Json record = JsonRead::FieldOr<engine::Json>(json, "player_record", engine::Json::object());
  const engine::Json planes = JsonRead::FieldOr<engine::Json>(record, "owned_planes", engine::Json::array());
  // The list was read as plain JSON, so its kind is checked here, before the loop treats it as a
  // list of planes.
  if (!planes.is_array()) throw engine::JsonError("\"owned_planes\": a list, not " + JsonRead::TypeName(planes));
  for (const engine::Json& entry : planes) {
    PlayerOwnPlane plane;
    plane.OwnedPlaneLevel = JsonRead::FieldOr<int>(entry, "OwnedPlaneLevel", 0);
    plane.OwnedPlanePos = JsonRead::FieldOr<int>(entry, "OwnedPlanePos", 0);
    plane.IsInPlay = JsonRead::FieldOr<bool>(entry, "IsInPlay", false);
    plane.TmpSpeed = JsonRead::FieldOr<std::string>(entry, "TmpSpeed", "1");
    data.player_record.owned_planes.push_back(std::move(plane));
  }
  data.player_record.star_count = JsonRead::FieldOr<int>(record, "star_count", 0);
  // The same fallback as the struct's default, so a record without a rank reads like one made by
  // OfThisPlayer.
  data.player_record.rank = JsonRead::FieldOr<int>(record, "rank", 4);
  data.lastupdate_time = JsonRead::FieldOr<std::int64_t>(json, "lastupdate_time", 0);
  return data;
}

}  // namespace OrvoNetwork
