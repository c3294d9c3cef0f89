#pragma once

#include <string>

// The form in which a player's backend user id goes into analytics events:
// the MD5 hex of a salt followed by the id. The raw id signs the player in
// by itself and these events fan out to outside services; the hashed form is
// the same for a player on every device and cannot be turned back into the
// id. The salt is a build setting, user_id_salt in the [analytics] section of
// "Config/app_config"; it is never logged.
class AnalyticsUserId {
 public:
  static constexpr const char* kAsset = "Config/app_config";
  static constexpr const char* kSection = "analytics";
  static constexpr const char* kSaltSetting = "user_id_salt";

  // 32 lowercase hexadecimal characters. Throws std::runtime_error when the
  // setting is missing or empty.
  static std::string Of(const std::string& userId);
};
