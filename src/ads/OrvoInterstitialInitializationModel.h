#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/OrvoInterstitialConfigModel.h"
#include "ads/WzInterstitialAdPlatform.h"

// One row of the interstitial placement list.
struct WzInterstitialPlacementIdModel {
  WzInterstitialAdPlatform Platform = WzInterstitialAdPlatform::count;
  std::string PlacementId;
  int Cap = 1;

  friend bool operator==(const WzInterstitialPlacementIdModel&, const WzInterstitialPlacementIdModel&) = default;
};

struct WzInterstitialPlacementModel {
  std::string PlacementKey;
  std::vector<WzInterstitialPlacementIdModel> PlacementIdsArray;

  friend bool operator==(const WzInterstitialPlacementModel&, const WzInterstitialPlacementModel&) = default;
};

// What the interstitial mediation runs on. Rows are read strictly: only a
// row of exactly three parts, a known network, an id and a cap above 0 stays.
struct OrvoInterstitialInitializationModel {
  static constexpr const char* PlacementKey_Global = "global";

  std::optional<OrvoInterstitialManagementConfigModel> management_config;
  std::optional<OrvoInterstitialSDKConfigModel> SDKs;
  std::optional<std::vector<WzInterstitialPlacementModel>> placementModels;

  static OrvoInterstitialInitializationModel ConvertFrom(const OrvoInterstitialConfigModel& config);
  // None for a row that does not stay (see above; a cap part that is not a
  // decimal integer drops the row too).
  static std::optional<WzInterstitialPlacementIdModel> PlacementIdModel(const std::string& row);
  // "facebook" is fb_an, "bytedance" bytedance_union, any other text the
  // enumerator of exactly that name; none for count and unknown texts.
  static std::optional<WzInterstitialAdPlatform> PlatformNamed(const std::string& name);

  const WzInterstitialPlacementModel* GetPlacementModel(const std::string& placementKey) const;
  int GetPlacementIdOrder(const std::string& placementKey, const std::string& placementId) const;
  const OrvoInterstitialSinglePlatformSDKConfigModel* GetSDKConfig(WzInterstitialAdPlatform platform) const;
  std::optional<int> CapResetInterval() const;
};
