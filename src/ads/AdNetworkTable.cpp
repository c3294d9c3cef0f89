/*
 * Holds the fixed list of ad networks and answers lookups in it. Each lookup hands its own
 * comparison to FindRow, which walks the rows from the top and returns the address of the first
 * match, or null. The rows are constant and have static storage, so callers may keep the pointers
 * they get and must not free them.
 */
#include "ads/AdNetworkTable.h"

#include <array>

#include "ads/OrvoAdAdmobTurk.h"
#include "ads/OrvoAdApplovinTurk.h"
#include "ads/OrvoAdBytedanceUnionTurk.h"
#include "ads/OrvoAdChartBoostTurk.h"
#include "ads/OrvoAdFacebookTurk.h"
#include "ads/OrvoAdIronSourceTurk.h"
#include "ads/OrvoAdVendorAdsTurk.h"
#include "ads/OrvoAdVungleTurk.h"

namespace {

// Gives each adapter type a plain function whose address fits in a row. Nothing is made until
// makeAdapter is called, and each call makes a new adapter.
template <typename Adapter>
std::shared_ptr<OrvoAdTurk> Make() {
  return std::make_shared<Adapter>();
}

using V = OrvoVideoAdType;
using I = WzInterstitialAdPlatform;

// The count must match the rows. With fewer rows the rest would be zero-filled, and their null
// names cannot be compared by the text lookups.
const std::array<AdNetworkRow, 10> kNetworks = {{
    {V::vungle, I::vungle, "vungle", "vungle", "Vungle", "vungle", true, Make<OrvoAdVungleTurk>},
    {V::ironsource, I::ironsource, "ironsource", "ironsource", "IronSource", "ironsource", true,
     Make<OrvoAdIronSourceTurk>},
    {V::admob, I::admob, "admob", "admob", "AdMob", "admob", true, Make<OrvoAdAdmobTurk>},
    {V::fb_an, I::fb_an, "fb_an", "fb_an", "Audience Network", "facebook", true, Make<OrvoAdFacebookTurk>},
    {V::applovin, I::applovin, "applovin", "applovin", "AppLovin", "applovin", true, Make<OrvoAdApplovinTurk>},
    {V::chartboost, I::chartboost, "chartboost", "chartboost", nullptr, "chartboost", false,
     Make<OrvoAdChartBoostTurk>},
    {V::vendorads, I::vendorads, "vendorads", "vendorads", "VendorAds", "vendorads", false, Make<OrvoAdVendorAdsTurk>},
    {V::bytedance_union, I::bytedance_union, "bytedance_union", "bytedance_union", nullptr, "bytedance", false,
     Make<OrvoAdBytedanceUnionTurk>},
    {V::adcolony, I::adcolony, "adcolony", "adcolony", nullptr, "adcolony", false, nullptr},
    {V::fyber, I::fyber, "fyber", "fyber", nullptr, "fyber", false, nullptr},
}};

template <typename Matches>
const AdNetworkRow* FindRow(Matches matches) {
  for (const AdNetworkRow& row : kNetworks) {
    if (matches(row)) return &row;
  }
  return nullptr;
}

}  // namespace

std::span<const AdNetworkRow> AdNetworkTable::All() { return kNetworks; }

const AdNetworkRow* AdNetworkTable::Of(OrvoVideoAdType network) {
  return FindRow([network](const AdNetworkRow& row) { return row.video == network; });
}

const AdNetworkRow* AdNetworkTable::Of(WzInterstitialAdPlatform network) {
  return FindRow([network](const AdNetworkRow& row) { return row.interstitial == network; });
}

const AdNetworkRow* AdNetworkTable::Named(std::string_view name) {
  return FindRow([name](const AdNetworkRow& row) { return name == row.name; });
}

const AdNetworkRow* AdNetworkTable::WithConfigField(std::string_view field) {
  // The two text lookups differ for some networks: "facebook" finds the fb_an row here, while
  // Named finds that row only as "fb_an".
  return FindRow([field](const AdNetworkRow& row) { return field == row.configField; });
}
