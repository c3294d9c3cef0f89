#pragma once

#include <string>

// Applies a sign-in answer: its "user" object to the account-wide keys (the
// user id only while none is stored, the country, a non-empty name) and then
// announces that the remote configuration arrived (CMD_REMOTE_CONFIG_CALLBACK).
// The "remote_config" sections are applied by the features that own them
// once they are built. An answer that is not a JSON object changes nothing
// and announces nothing.
class ParseRemoteDataHelper {
 public:
  static void FromJson(const std::string& answer);
};
