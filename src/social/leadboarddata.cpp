/*
 * Builds a fixed leaderboard answer in the wire format and passes it through SetModel, so the test
 * rows take the same conversion as any other wire record given to it.
 */
#include "social/leadboarddata.h"

#include <string>

leadboarddata::leadboarddata() {
  Network_UserLeaderboard wire;
  // The optional list must exist before rows can be pushed into it.
  wire.top_list.emplace();
  for (int i = 1; i <= TEST_ROWS; ++i) {
    Network_UserInfo row;
    row.user_id = std::to_string(i);
    row.user_name = "name " + std::to_string(i);
    row.rank = i;
    row.score_number_part = "0";
    row.score_unit_part = "0";
    wire.top_list->push_back(row);
  }
  // Present but empty, which is different from a list that was not sent.
  wire.nearby_list.emplace();
  wire.total_player_count = static_cast<std::int64_t>(wire.top_list->size());
  wire.user_rank = TEST_USER_RANK;
  model.SetModel(wire);
}
