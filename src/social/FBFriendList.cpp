#include "social/FBFriendList.h"

#include "social/WireJson.h"

FBFriendList FBFriendList::FromJson(const engine::Json& json) {
  social_wire::RequireObject(json, "friends board");
  FBFriendList list;
  for (Network_UserInfo& row : social_wire::ListOrEmpty<Network_UserInfo>(json, "friends_list")) {
    list.friends_list.push_back(FBFriendOutputModel{std::move(row)});
  }
  return list;
}
