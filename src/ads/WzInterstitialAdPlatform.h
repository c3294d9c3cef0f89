#pragma once

// The ad networks of interstitial mediation: the rewarded-video side's
// enumeration (OrvoVideoAdType) again, with the same names and values.
enum class WzInterstitialAdPlatform {
  vungle = 0,
  applovin = 1,
  adcolony = 2,
  ironsource = 3,
  fyber = 4,
  vendorads = 5,
  admob = 6,
  fb_an = 7,
  chartboost = 8,
  bytedance_union = 9,
  count = 10,
};
