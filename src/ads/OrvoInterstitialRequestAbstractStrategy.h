#pragma once

#include "ads/OrvoAdsRequestStrategyCore.h"
#include "ads/OrvoInterstitialMediationTraits.h"

using OrvoInterstitialRequestAbstractStrategy = OrvoAdsRequestAbstractStrategyCore<OrvoInterstitialMediationTraits>;
using OrvoInterstitialRequestStrategyByConfigOrder =
    OrvoAdsRequestStrategyByConfigOrderCore<OrvoInterstitialMediationTraits>;
