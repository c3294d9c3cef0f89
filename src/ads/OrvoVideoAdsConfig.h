#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/OrvoVideoSingleSDKConfig.h"
#include "engine/core/OrderedMap.h"
#include "engine/json/Json.h"

// The rewarded-video configuration as the server sends it ("video_config"):
// the cap block, one settings block per network the server names, and the
// two placement lists of '#'-joined rows. Read as it stands; turning it into
// what the mediation runs on is OrvoVideoAdConfigConvert's.
struct OrvoVideoAdsConfig {
  struct ManagementConfig {
    // Read and used by nothing.
    int platform_cache_count = 0;
    std::optional<int> cap_reset_interval;
  };
  struct PlacementConfig {
    std::optional<std::vector<std::string>> global;
    std::optional<std::vector<std::string>> negative;
  };

  // The networks the server format has a member for; others are ignored.
  static const std::vector<std::string>& SdkMemberNames();

  std::optional<ManagementConfig> management_config;
  // Present only when "sdk_config" was; by member name, in the text's order.
  std::optional<engine::OrderedMap<std::string, OrvoVideoSingleSDKConfig>> sdk_config;
  std::optional<PlacementConfig> placement_config;

  // Throws engine::JsonError for a value of the wrong type.
  static OrvoVideoAdsConfig FromJson(const engine::Json& json);
  // None (with the reason logged) for a text that is not such a configuration.
  static std::optional<OrvoVideoAdsConfig> Parse(const std::string& text);
};
