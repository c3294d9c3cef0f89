#pragma once

#include <string>
#include <vector>

// The share defaults of the [share] section of "Config/app_config": the host
// of the share picture, the host of the share page, the install short link,
// and the hosts a remote share link may point at.
class ShareSettings {
 public:
  static constexpr const char* kAsset = "Config/app_config";
  static constexpr const char* kSection = "share";

  static const std::string& ContentHost();
  static const std::string& ApiHost();
  static const std::string& ShortLink();
  static const std::vector<std::string>& AllowedHosts();
  // An https address whose host is one of the allowed hosts (exactly, no
  // user part, no other port than the default).
  static bool IsAllowedLink(const std::string& url);
};
