/*
 * Strips the networks a tester switched off from a parsed configuration before it is used.
 * Switches builds one table from AdNetworkTable, and both Apply overloads walk it, asking
 * isAvailable by switch name and editing the configuration in place.
 */
#include "ads/OrvoAdsDemoNetworkFilter.h"

#include "ads/AdNetworkTable.h"

namespace OrvoAdsDemo {
namespace {

// An absent list stays absent, while a list that loses every row stays present but empty. The word
// is matched case-sensitively anywhere in the row.
void DropRows(std::optional<std::vector<std::string>>& rows, const char* word) {
  if (!rows) return;
  std::erase_if(*rows, [word](const std::string& row) { return row.find(word) != std::string::npos; });
}

}  // namespace

const std::vector<NetworkFilter::Switch>& NetworkFilter::Switches() {
  // The test scene's buttons, in this order; each network's names come from
  // its row.
  static constexpr const char* kOrder[] = {"fb_an",     "admob", "applovin",   "ironsource",     "vungle",
                                           "vendorads", "fyber", "chartboost", "bytedance_union"};
  // Built once, on the first call. Each name in kOrder must have a row in AdNetworkTable, because
  // the lookup result is dereferenced directly.
  static const std::vector<Switch> switches = [] {
    std::vector<Switch> made;
    for (const char* name : kOrder) {
      const AdNetworkRow& network = *AdNetworkTable::Named(name);
      made.push_back({network.name, network.configField, network.interstitialSettings ? network.configField : nullptr,
                      network.ShipsSdk(), network.configField});
    }
    return made;
  }();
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
    // Networks not filtered in the interstitial file are passed over before isAvailable is asked,
    // so their block and rows stay whatever the tester chose.
    if (!s.interstitialRows || isAvailable(s.name)) continue;
    // With no interstitial member there is no block to clear, but the rows below are still
    // dropped.
    if (s.interstitialMember && config.sdk_config) {
      if (auto* member = config.sdk_config->MemberNamed(s.interstitialMember)) member->reset();
    }
    if (config.placement_config) DropRows(config.placement_config->global, s.rowWord);
  }
}

}  // namespace OrvoAdsDemo
