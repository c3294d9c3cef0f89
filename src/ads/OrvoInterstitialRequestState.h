#pragma once

#include "ads/OrvoAdsRequestStateCore.h"
#include "ads/OrvoInterstitialMediationTraits.h"

// The load cycle of every interstitial placement id.
using OrvoInterstitialRequestState = OrvoAdsRequestStateCore<OrvoInterstitialMediationTraits>;
