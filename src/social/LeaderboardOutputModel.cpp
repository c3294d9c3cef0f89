/*
 * Converts a backend leaderboard answer into the rows and totals the game shows. SetModel sends
 * each list that is present through RowsOf, which builds its rows with Of.
 */
#include "social/LeaderboardOutputModel.h"

namespace {

std::vector<LeaderboardOutputModel::LeaderboardUserInfo> RowsOf(const std::vector<Network_UserInfo>& players) {
  std::vector<LeaderboardOutputModel::LeaderboardUserInfo> rows;
  rows.reserve(players.size());
  for (const Network_UserInfo& player : players) rows.push_back(LeaderboardOutputModel::LeaderboardUserInfo::Of(player));
  return rows;
}

}  // namespace

LeaderboardOutputModel::LeaderboardUserInfo LeaderboardOutputModel::LeaderboardUserInfo::Of(
    const Network_UserInfo& player) {
  // The values are matched to the fields by position, so their order must follow the declaration;
  // two swapped strings would still compile.
  return {player.user_id,         player.user_name,       player.picture_url, player.rank,
          player.score_number_part, player.score_unit_part, player.vip_user,    player.sns_id};
}

LeaderboardOutputModel& LeaderboardOutputModel::SetModel(const Network_UserLeaderboard& leaderboard) {
  // A list that is present but empty clears the shown rows, unlike an absent one.
  if (leaderboard.top_list) TopList = RowsOf(*leaderboard.top_list);
  if (leaderboard.nearby_list) NearbyList = RowsOf(*leaderboard.nearby_list);
  TotalPlayCount = leaderboard.total_player_count;
  UserRank = leaderboard.user_rank;
  return *this;
}
