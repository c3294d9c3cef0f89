/*
 * Turns the friends' board answer into rows, moving each parsed player row into the list in its
 * parsed order, and writes the rows back out as JSON text.
 */
#include "social/FBFriendList.h"

#include "engine/json/JsonText.h"
#include "social/WireJson.h"

FBFriendList FBFriendList::FromJson(const engine::Json& json) {
  social_wire::RequireObject(json, "friends board");
  FBFriendList list;
  for (Network_UserInfo& row : social_wire::ListOrEmpty<Network_UserInfo>(json, "friends_list")) {
    list.friends_list.push_back(FBFriendOutputModel{std::move(row)});
  }
  return list;
}

std::string FBFriendList::ToString() const {
  engine::Json rows = engine::Json::array();
  for (const FBFriendOutputModel& row : friends_list) rows.push_back(row.ToJson());
  return engine::JsonText::Write(rows);
}
