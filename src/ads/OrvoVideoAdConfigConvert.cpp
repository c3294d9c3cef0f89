/*
 * Converts the server's rewarded-video configuration into the model the video mediation starts
 * from. Rows are read leniently, unlike the interstitial ones: only an unusable network drops a
 * row, while a missing id becomes empty and a missing or unreadable cap becomes 1.
 */
#include "ads/OrvoVideoAdConfigConvert.h"

#include "ads/AdNetworkTable.h"
#include "ads/PlacementRow.h"

OrvoVideoInitializationModel OrvoVideoAdConfigConvert::toInitializationModel(const OrvoVideoAdsConfig& config) {
  OrvoVideoInitializationModel model;
  if (config.sdk_config) {
    for (const auto& [name, settings] : *config.sdk_config) {
      // Settings under a name the model has no member for are skipped.
      if (auto* member = model.SDKs.MemberNamed(name)) *member = settings;
    }
  }
  const auto& lists = config.placement_config;
  // Both placements are present even without lists, then with no rows, and global comes first.
  model.placementModels = std::vector<OrvoVideoPlacementModel>{
      placementModel(PlacementKey_Global, lists ? lists->global : std::nullopt),
      placementModel(PlacementKey_Negative, lists ? lists->negative : std::nullopt),
  };
  if (config.management_config) {
    // A section without an interval gives 0, while a missing section leaves management_config
    // empty.
    model.management_config = OrvoVideoManagementConfigModel{config.management_config->cap_reset_interval.value_or(0)};
  }
  return model;
}

std::optional<OrvoVideoPlacementIdModel> OrvoVideoAdConfigConvert::placementIdModel(const std::string& row) {
  const std::vector<std::string> parts = PlacementRow::Split(row);
  // Relies on Split returning at least one part for any row, including an empty one.
  const auto network = videoSource(parts[0]);
  if (!network) return std::nullopt;
  OrvoVideoPlacementIdModel model;
  model.platform = *network;
  model.placementId = parts.size() > 1 ? parts[1] : "";
  // The parts "admob", "abc" and "x" give cap 1, as "x" is no number.
  model.cap = parts.size() > 2 ? PlacementRow::Cap(parts[2]).value_or(1) : 1;
  return model;
}

std::optional<OrvoVideoAdType> OrvoVideoAdConfigConvert::videoSource(const std::string& name) {
  const AdNetworkRow* network = AdNetworkTable::WithConfigField(name);
  // A network whose SDK is not shipped is treated like an unknown name, so its rows never reach
  // the model.
  if (network == nullptr || !network->ShipsSdk()) return std::nullopt;
  return network->video;
}

OrvoVideoPlacementModel OrvoVideoAdConfigConvert::placementModel(const std::string& key,
                                                                 const std::optional<std::vector<std::string>>& rows) {
  OrvoVideoPlacementModel model;
  model.placementKey = key;
  if (!rows) return model;
  for (const std::string& row : *rows) {
    if (auto id = placementIdModel(row)) model.placementIdModels.push_back(std::move(*id));
  }
  return model;
}
