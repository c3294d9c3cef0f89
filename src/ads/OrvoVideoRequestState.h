#pragma once

#include "ads/OrvoAdsRequestStateCore.h"
#include "ads/OrvoVideoMediationTraits.h"

// The load cycle of every rewarded-video placement id.
using OrvoVideoRequestState = OrvoAdsRequestStateCore<OrvoVideoMediationTraits>;
