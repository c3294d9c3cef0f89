#pragma once

#include <stdexcept>
#include <string>

#include "ads/OrvoAdsDemoConfig.h"
#include "ads/OrvoVideoAdType.h"
#include "ads/OrvoVideoInitializationModel.h"

namespace OrvoAdsDemo {

// A demo row names no network.
class UnknownNetworkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The test scene's own conversion of its video file into the mediation's
// model: as the game's, but every block goes over by member name (so the
// "bytedance" settings reach the model), and a row's network is "facebook"
// (fb_an), "bytedance" (bytedance_union) or an enumerator's name in any
// letter case; a name that matches none stops the conversion.
class OrvoVideoAdConfigConvert {
 public:
  // Throws UnknownNetworkError naming the row.
  static OrvoVideoInitializationModel toInitializationModel(const OrvoVideoAdsConfig& config);
  static OrvoVideoAdType networkNamed(const std::string& name);
};

}  // namespace OrvoAdsDemo
