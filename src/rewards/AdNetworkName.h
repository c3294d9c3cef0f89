#pragma once

#include <string>

#include "ads/OrvoAdNetworkNames.h"
#include "ads/OrvoVideoAdType.h"

// The network of a video's answer as the reward windows' analytics name it,
// whether the answer numbers it or names it by its enumeration.
inline std::string AdNetworkName(int network) { return std::to_string(network); }
inline std::string AdNetworkName(OrvoVideoAdType network) { return OrvoAdNetworkNames::Of(network); }
