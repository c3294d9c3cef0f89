#pragma once

#include "ads/OrvoAdsRequestStrategyCore.h"
#include "ads/OrvoVideoMediationTraits.h"

using OrvoVideoRequestAbstractStrategy = OrvoAdsRequestAbstractStrategyCore<OrvoVideoMediationTraits>;
using OrvoVideoRequestStrategyByConfigOrder = OrvoAdsRequestStrategyByConfigOrderCore<OrvoVideoMediationTraits>;
