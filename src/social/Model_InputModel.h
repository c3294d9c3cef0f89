#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Json.h"

// The body of an event request that names one event: the envelope and
// "event_id".
struct Model_InputModel {
  std::string client_name;
  std::string client_version;
  std::int64_t timestamp = 0;
  std::string event_id;

  engine::Json ToJson() const;
};

// The body of the social friends' board: the envelope, the social access
// token and the event.
struct FBFriendInputModel {
  std::string client_name;
  std::string client_version;
  std::int64_t timestamp = 0;
  std::string auth_token;
  std::string event_id;

  engine::Json ToJson() const;
};
