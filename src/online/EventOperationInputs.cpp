/*
 * Both constructors copy the envelope values into the model once, so a body kept for later still
 * carries the timestamp and token of its making.
 */
#include "online/EventOperationInputs.h"

#include "platform/social/SocialSdk.h"

namespace OrvoNetwork {

ClaimRewardInput::ClaimRewardInput() {
  model.client_name = client_name();
  model.client_version = client_version();
  model.timestamp = timestamp();
}

FBFriendInput::FBFriendInput() {
  model.client_name = client_name();
  model.client_version = client_version();
  model.timestamp = timestamp();
  const auto token = platform::SocialSdk::CurrentAccessToken();
  model.auth_token = token ? token->tokenString : "";
}

}  // namespace OrvoNetwork
