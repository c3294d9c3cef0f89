#pragma once

#include <string>

// The [social] section of "Config/app_config": the game's application id at
// the social network, given to the social SDK when the event logger starts it.
class SocialSettings {
 public:
  static constexpr const char* kAsset = "Config/app_config";
  static constexpr const char* kSection = "social";

  static const std::string& AppId();
};
