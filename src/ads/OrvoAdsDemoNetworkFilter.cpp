#include "ads/OrvoAdsDemoNetworkFilter.h"

#include <cstring>

namespace OrvoAdsDemo {
namespace {

void DropRows(std::optional<std::vector<std::string>>& rows, const char* word) {
  if (!rows) return;
  std::erase_if(*rows, [word](const std::string& row) { return row.find(word) != std::string::npos; });
}

std::optional<OrvoInterstitialSinglePlatformSDKConfigModel>* InterstitialMember(OrvoInterstitialSDKConfigModel& sdks,
                                                                               const char* name) {
  if (std::strcmp(name, "facebook") == 0) return &sdks.facebook;
  if (std::strcmp(name, "ironsource") == 0) return &sdks.ironsource;
  if (std::strcmp(name, "admob") == 0) return &sdks.admob;
  if (std::strcmp(name, "applovin") == 0) return &sdks.applovin;
  if (std::strcmp(name, "vungle") == 0) return &sdks.vungle;
  return nullptr;
}

}  // namespace

const std::vector<NetworkFilter::Switch>& NetworkFilter::Switches() {
  static const std::vector<Switch> switches = {
      {"fb_an", "facebook", "facebook", true, "facebook"},
      {"admob", "admob", "admob", true, "admob"},
      {"applovin", "applovin", "applovin", true, "applovin"},
      {"ironsource", "ironsource", "ironsource", true, "ironsource"},
      {"vungle", "vungle", "vungle", true, "vungle"},
      {"vendorads", "vendorads", nullptr, true, "vendorads"},
      {"fyber", "fyber", nullptr, false, "fyber"},
      {"chartboost", "chartboost", nullptr, false, "chartboost"},
      {"bytedance_union", "bytedance", nullptr, false, "bytedance"},
  };
  return switches;
}

void NetworkFilter::Apply(OrvoVideoAdsConfig& config, const IsAvailable& isAvailable) {
  for (const Switch& s : Switches()) {
    if (isAvailable(s.name)) continue;
    config.sdk_config.Remove(s.videoMember);
    DropRows(config.global, s.rowWord);
  }
}

void NetworkFilter::Apply(OrvoInterstitialConfigModel& config, const IsAvailable& isAvailable) {
  for (const Switch& s : Switches()) {
    if (!s.interstitialRows || isAvailable(s.name)) continue;
    if (s.interstitialMember && config.sdk_config) {
      if (auto* member = InterstitialMember(*config.sdk_config, s.interstitialMember)) member->reset();
    }
    if (config.placement_config) DropRows(config.placement_config->global, s.rowWord);
  }
}

}  // namespace OrvoAdsDemo
