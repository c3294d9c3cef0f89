#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/OrvoAdsDemoConfig.h"
#include "ads/OrvoInterstitialConfigModel.h"

namespace OrvoAdsDemo {

// Keeps only the networks a tester switched on: for each switch that is
// off, its settings block goes and every "global" row that contains the
// row word. "negative" rows always stay.
class NetworkFilter {
 public:
  using IsAvailable = std::function<bool(const std::string& switchName)>;

  // One network's switch: its name, its blocks in the two files and the word
  // its "global" rows contain (its configuration name).
  struct Switch {
    const char* name;
    const char* videoMember;
    // None: the interstitial format has no such member (or it is not filtered).
    const char* interstitialMember;
    // Filtered in the interstitial file at all (the networks whose SDK the
    // game ships).
    bool interstitialRows;
    const char* rowWord;
  };
  static const std::vector<Switch>& Switches();

  static void Apply(OrvoVideoAdsConfig& config, const IsAvailable& isAvailable);
  static void Apply(OrvoInterstitialConfigModel& config, const IsAvailable& isAvailable);
};

}  // namespace OrvoAdsDemo
