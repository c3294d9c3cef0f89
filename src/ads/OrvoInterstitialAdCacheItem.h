#pragma once

#include "ads/OrvoAdsCacheCore.h"
#include "ads/WzInterstitialAdPlatform.h"

// A filled interstitial placement id and its network.
using OrvoInterstitialAdCacheItem = OrvoAdsCacheCore<WzInterstitialAdPlatform>::Item;
