#pragma once

#include <optional>

#include "ads/OrvoVideoSingleSDKConfig.h"

// The values the mediation derives from a network's settings and the cap
// block, worked out on every use so a new configuration counts at once. A
// value of 0 or less (or a network without settings, null) takes the default.
namespace OrvoAdDerivedSettings {

constexpr int kDefaultRetryIntervalSeconds = 90;
constexpr int kDefaultMaxContinuousFailures = 5;
constexpr int kDefaultMaxFailures = 15;
constexpr int kDefaultVideoCapResetSeconds = 1800;
constexpr int kDefaultInterstitialCapResetSeconds = 1200;

// How long a placement id rests after a failed load.
int RetryIntervalSeconds(const OrvoVideoSingleSDKConfig* settings);
// Failed loads in a row that disable an id.
int MaxContinuousFailures(const OrvoVideoSingleSDKConfig* settings);
// Failed loads in all that disable an id.
int MaxFailures(const OrvoVideoSingleSDKConfig* settings);
int VideoCapResetSeconds(std::optional<int> configured);
int InterstitialCapResetSeconds(std::optional<int> configured);

}  // namespace OrvoAdDerivedSettings
