#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/OrvoVideoAdType.h"
#include "ads/OrvoVideoAdsConfig.h"
#include "ads/OrvoVideoInitializationModel.h"

// Turns the server's video configuration into the model the mediation runs
// on. Video rows are read leniently: a row keeps its place unless its network
// is not one of the six the video side maps.
class OrvoVideoAdConfigConvert {
 public:
  static constexpr const char* PlacementKey_Global = "global";
  static constexpr const char* PlacementKey_Negative = "negative";

  // The settings of the networks both formats name, the "global" model then
  // the "negative" one, the cap block when there is one; the percentage is
  // left at 0 for the caller.
  static OrvoVideoInitializationModel toInitializationModel(const OrvoVideoAdsConfig& config);

  // "network#id#cap": the network by its exact, case-sensitive name; the id
  // "" without a '#'; the cap 1 when the row has no third part or the part is
  // not a decimal integer; parts after the third are ignored. None when the
  // network is not one the video side maps.
  static std::optional<OrvoVideoPlacementIdModel> placementIdModel(const std::string& row);
  // The network of that configuration name ("facebook" for fb_an) among the
  // networks whose SDK the game ships; none for any other name.
  static std::optional<OrvoVideoAdType> videoSource(const std::string& name);

 private:
  static OrvoVideoPlacementModel placementModel(const std::string& key,
                                                const std::optional<std::vector<std::string>>& rows);
};
