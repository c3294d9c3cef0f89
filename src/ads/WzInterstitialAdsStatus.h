#pragma once

// Whether an interstitial of the "global" list is filled.
enum class WzInterstitialAdsStatus { Ready = 0, Loading = 1 };
