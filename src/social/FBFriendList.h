#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "social/Network_UserLeaderboard.h"

// One row of the social friends' board: a player row.
struct FBFriendOutputModel : Network_UserInfo {};

// The social friends' board: {"friends_list": [player rows]}.
struct FBFriendList {
  std::vector<FBFriendOutputModel> friends_list;

  static FBFriendList FromJson(const engine::Json& json);
  // The JSON text of the friends_list array alone.
  std::string ToString() const;
};
