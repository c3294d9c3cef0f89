#pragma once

#include <string>

#include "engine/json/JsonText.h"
#include "online/APIInput.h"
#include "social/Model_InputModel.h"

namespace OrvoNetwork {

// The body of a reward claim: the envelope (taken when it is made) and the
// event.
class ClaimRewardInput : public APIInput {
 public:
  ClaimRewardInput();
  Model_InputModel model;
  std::string ToJson() const override { return engine::JsonText::Write(model.ToJson()); }
};

// The body of the friends' board: the envelope, the social access token of
// the moment the request is made ("" without one) and the event.
class FBFriendInput : public APIInput {
 public:
  FBFriendInput();
  FBFriendInputModel model;
  std::string ToJson() const override { return engine::JsonText::Write(model.ToJson()); }
};

}  // namespace OrvoNetwork
