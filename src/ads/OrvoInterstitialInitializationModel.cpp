/*
 * Turns the parsed server configuration into the model the mediation runs on and answers lookups
 * on it. ConvertFrom reads each text row into a network, an id and a cap, skips the rows that do
 * not fit and keeps the others in the server's order. That order matters, since
 * GetPlacementIdOrder reports an id's position in it.
 */
#include "ads/OrvoInterstitialInitializationModel.h"

#include "ads/AdNetworkTable.h"
#include "ads/OrvoAdNetworkNames.h"
#include "ads/PlacementRow.h"

OrvoInterstitialInitializationModel OrvoInterstitialInitializationModel::ConvertFrom(
    const OrvoInterstitialConfigModel& config) {
  OrvoInterstitialInitializationModel model;
  model.management_config = config.management_config;
  model.SDKs = config.sdk_config;
  // The global placement is added even when the server sent no list, so a converted model holds
  // one placement, possibly without rows.
  WzInterstitialPlacementModel global;
  global.PlacementKey = PlacementKey_Global;
  if (config.placement_config && config.placement_config->global) {
    for (const std::string& row : *config.placement_config->global) {
      if (auto id = PlacementIdModel(row)) global.PlacementIdsArray.push_back(std::move(*id));
    }
  }
  model.placementModels = std::vector<WzInterstitialPlacementModel>{std::move(global)};
  return model;
}

std::optional<WzInterstitialPlacementIdModel> OrvoInterstitialInitializationModel::PlacementIdModel(
    const std::string& row) {
  const std::vector<std::string> parts = PlacementRow::Split(row);
  // The parts "admob", "abc" and "3" give admob, id abc and cap 3; a cap of "0", an empty id or a
  // fourth part drops the row.
  if (parts.size() != 3) return std::nullopt;
  const auto platform = PlatformNamed(parts[0]);
  if (!platform || parts[1].empty()) return std::nullopt;
  const auto cap = PlacementRow::Cap(parts[2]);
  if (!cap || *cap <= 0) return std::nullopt;
  return WzInterstitialPlacementIdModel{*platform, parts[1], *cap};
}

std::optional<WzInterstitialAdPlatform> OrvoInterstitialInitializationModel::PlatformNamed(const std::string& name) {
  // Config names are tried first; only a name the table does not have is looked up as an
  // enumerator name.
  if (const AdNetworkRow* network = AdNetworkTable::WithConfigField(name)) return network->interstitial;
  const auto platform = OrvoAdNetworkNames::InterstitialNetworkNamed(name);
  // count is also what an unset Platform holds, so it must not pass as a network.
  if (!platform || *platform == WzInterstitialAdPlatform::count) return std::nullopt;
  return platform;
}

const WzInterstitialPlacementModel* OrvoInterstitialInitializationModel::GetPlacementModel(
    const std::string& placementKey) const {
  if (!placementModels) return nullptr;
  for (const auto& model : *placementModels) {
    if (model.PlacementKey == placementKey) return &model;
  }
  return nullptr;
}

// Counts from 1: the second row gives 2. An unknown key or id gives -1, and an id listed twice
// gives its first position.
int OrvoInterstitialInitializationModel::GetPlacementIdOrder(const std::string& placementKey,
                                                             const std::string& placementId) const {
  const WzInterstitialPlacementModel* model = GetPlacementModel(placementKey);
  if (model == nullptr) return -1;
  for (std::size_t i = 0; i < model->PlacementIdsArray.size(); ++i) {
    if (model->PlacementIdsArray[i].PlacementId == placementId) return static_cast<int>(i) + 1;
  }
  return -1;
}

const OrvoInterstitialSinglePlatformSDKConfigModel* OrvoInterstitialInitializationModel::GetSDKConfig(
    WzInterstitialAdPlatform platform) const {
  return SDKs ? SDKs->GetSDKConfig(platform) : nullptr;
}

// Empty both when the management section is missing and when it lacks the interval; callers choose
// the default.
std::optional<int> OrvoInterstitialInitializationModel::CapResetInterval() const {
  if (!management_config) return std::nullopt;
  return management_config->cap_reset_interval;
}
