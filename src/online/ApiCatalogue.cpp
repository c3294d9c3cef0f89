/*
 * Holds the fixed facts of every backend operation in one table and answers questions about them
 * by operation id: its row, its route with the player's id, and whether the saved user id allows
 * it to be sent.
 */
#include "online/ApiCatalogue.h"

#include <array>
#include <stdexcept>

#include "foundation/CheckUserIDUtil.h"
#include "foundation/save/CommonDataManager.h"
#include "online/UrlEncoding.h"

namespace OrvoNetwork {
namespace {

using enum ApiOperationId;
using enum ApiPrecondition;

// Several operations share a route (seven post to "/user/"), so only the id identifies a row. The
// array size is written out: a surplus row does not compile, but a missing one leaves a zeroed row
// at the end, so change the number together with the rows.
constexpr std::array<ApiCatalogueRow, 24> kRows{{
    {Login, "Login", "POST", "/user/", None},
    {ChangeName, "ChangeName", "POST", "/user/", UserId},
    {UpdateUserLevel, "UpdateUserLevel", "POST", "/user/", UserId},
    {UpdateCategory, "UpdateCategory", "POST", "/user/", UserId},
    {PostAppFlyerInfo, "PostAppFlyerInfo", "POST", "/user/", UserId},
    {PostBindSNS, "PostBindSNS", "POST", "/user/", UserId},
    {PostUnbindSns, "PostUnbindSns", "POST", "/user/", UserId},
    {UpdateUserVipStatus, "UpdateUserVipStatus", "POST", "/kpx/user/", UserId},
    {UploadPlayerData, "UploadPlayerData", "POST", "/kpx/user/upload_user_data/", UserId},
    {GetPlayerData, "GetPlayerData", "GET", "/kpx/user/user_data/", None},
    {UploadExceptionLog, "UploadExceptionLog", "POST", "/kpx/app_utils/upload_log/", UserId},
    {UploadCurrencyLog, "UploadCurrencyLog", "POST", "/kpx/app_utils/upload_log/", UserId},
    {VIPCheckIn, "VIPCheckIn", "POST", "/kpx/bonus/check_in_bonus/", UserId},
    {SyncTime, "SyncTime", "GET", "/kpx/sync_time/", UserId},
    {QueryEvent, "QueryEvent", "GET", "/kpx/game_event/event_feeds/", UserId},
    {QueryLeaderboard, "QueryLeaderboard", "GET", "/kpx/game_event/leader_board/", UserIdAndEventId},
    {PostUserScore, "PostUserScore", "POST", "/kpx/game_event/update_score/", UserIdAndEventId},
    {ClaimReward, "ClaimReward", "POST", "/kpx/game_event/get_leader_board_reward/", UserIdAndEventId},
    {QureyFbLeaderboard, "QureyFbLeaderboard", "POST", "/kpx/game_event/facebook_friends_leader_board/", UserId},
    {QuerySpecificEvent, "QuerySpecificEvent", "GET", "/kpx/game_event/specific_event/", None},
    {QueryUserInfo, "QueryUserInfo", "GET", "/kpx/game_event/specific_player_info_of_one_event/",
     QueriedIdAndEventId},
    {EngagedEventRecords, "EngagedEventRecords", "GET", "/kpx/game_event/engaged_event_records/", None},
    {QueryBonusFeeds, "BonusFeed::Client::QueryBonusFeeds", "GET", "/kpx/bonus_feeds/fetch/", UserId},
    {GetBonusReward, "BonusFeed::Client::GetBonusReward", "POST", "/kpx/bonus_feeds/get_reward/", None},
}};

}  // namespace

// The span views the constant table, so it stays valid for the whole run.
std::span<const ApiCatalogueRow> ApiCatalogue::Rows() { return kRows; }

const ApiCatalogueRow& ApiCatalogue::Row(ApiOperationId id) {
  for (const ApiCatalogueRow& row : kRows) {
    if (row.id == id) return row;
  }
  // Reached when an id was added to the enum without a row here.
  throw std::logic_error("a backend operation without a catalogue row");
}

// Routes end in a slash, so the id is appended directly: SyncTime for user 42 gives
// "/kpx/sync_time/42". The id is encoded so that its characters cannot alter the path.
std::string ApiCatalogue::RouteWithUserId(ApiOperationId id) {
  return std::string(Row(id).route) + UrlEncoding::Component(CommonDataManager::Instance().UserID());
}

// Checks only the player's own saved id. For UserIdAndEventId the event id is not examined here,
// so a true result says nothing about it.
bool ApiCatalogue::UserIdPreconditionHolds(ApiOperationId id) {
  const ApiPrecondition precondition = Row(id).precondition;
  // QueryUserInfo asks about a player named in the query, so it passes even when no valid user id
  // is saved.
  if (precondition == None || precondition == QueriedIdAndEventId) return true;
  return !CheckUserIDUtil::IsUserIDInValid();
}

}  // namespace OrvoNetwork
