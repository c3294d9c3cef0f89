/*
 * Builds the two request bodies as JSON objects keyed by field name. Empty strings and a zero
 * timestamp are written too, so the set of keys stays constant.
 */
#include "social/Model_InputModel.h"

engine::Json Model_InputModel::ToJson() const {
  engine::Json body = engine::Json::object();
  body["client_name"] = client_name;
  body["client_version"] = client_version;
  body["timestamp"] = timestamp;
  body["event_id"] = event_id;
  return body;
}

engine::Json FBFriendInputModel::ToJson() const {
  engine::Json body = engine::Json::object();
  body["client_name"] = client_name;
  body["client_version"] = client_version;
  body["timestamp"] = timestamp;
  body["auth_token"] = auth_token;
  body["event_id"] = event_id;
  return body;
}
