#pragma once

#include "ads/OrvoAdsCacheCore.h"
#include "ads/OrvoVideoAdType.h"

// A filled video placement id and its network.
using OrvoVideoAdCacheItem = OrvoAdsCacheCore<OrvoVideoAdType>::Item;
