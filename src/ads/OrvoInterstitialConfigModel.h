#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/OrvoVideoSingleSDKConfig.h"
#include "ads/WzInterstitialAdPlatform.h"
#include "engine/json/Json.h"

struct OrvoInterstitialManagementConfigModel {
  std::optional<int> cap_reset_interval;

  friend bool operator==(const OrvoInterstitialManagementConfigModel&,
                         const OrvoInterstitialManagementConfigModel&) = default;
};

// The settings of the five networks the interstitial format names.
struct OrvoInterstitialSDKConfigModel {
  std::optional<OrvoInterstitialSinglePlatformSDKConfigModel> facebook;
  std::optional<OrvoInterstitialSinglePlatformSDKConfigModel> ironsource;
  std::optional<OrvoInterstitialSinglePlatformSDKConfigModel> admob;
  std::optional<OrvoInterstitialSinglePlatformSDKConfigModel> applovin;
  std::optional<OrvoInterstitialSinglePlatformSDKConfigModel> vungle;

  // Null for a network without a block (every network but these five).
  const OrvoInterstitialSinglePlatformSDKConfigModel* GetSDKConfig(WzInterstitialAdPlatform platform) const;
  // The block stored under a member name ("facebook" for fb_an); null for a
  // name this model has no member for.
  std::optional<OrvoInterstitialSinglePlatformSDKConfigModel>* MemberNamed(std::string_view name);

  friend bool operator==(const OrvoInterstitialSDKConfigModel&, const OrvoInterstitialSDKConfigModel&) = default;
};

struct OrvoInterstitialPlacementModel {
  std::optional<std::vector<std::string>> global;

  friend bool operator==(const OrvoInterstitialPlacementModel&, const OrvoInterstitialPlacementModel&) = default;
};

// The interstitial configuration as the server sends it
// ("interstitial_ads_config"). Its "internalEventPercentage" is read and
// used by nothing on this side.
struct OrvoInterstitialConfigModel {
  std::optional<OrvoInterstitialManagementConfigModel> management_config;
  std::optional<OrvoInterstitialSDKConfigModel> sdk_config;
  std::optional<OrvoInterstitialPlacementModel> placement_config;
  int internalEventPercentage = 0;

  // Throws engine::JsonError for a value of the wrong type.
  static OrvoInterstitialConfigModel FromJson(const engine::Json& json);
  // None (with the reason logged) for a text that is not such a configuration.
  static std::optional<OrvoInterstitialConfigModel> Parse(const std::string& text);
  engine::Json ToJson(OrvoVideoSingleSDKConfig::ApiKey apiKey) const;

  friend bool operator==(const OrvoInterstitialConfigModel&, const OrvoInterstitialConfigModel&) = default;
};
