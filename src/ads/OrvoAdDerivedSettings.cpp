/*
 * Each function hands one setting, or nothing when the settings pointer is null, to a single
 * shared check, so a missing value and an unusable one end in the same default.
 */
#include "ads/OrvoAdDerivedSettings.h"

namespace OrvoAdDerivedSettings {
namespace {
// Presence is tested before the value is read, so an empty optional is not dereferenced. An input
// of 0 or -5 gives the fallback, while 1 is kept.
int PositiveOr(std::optional<int> value, int fallback) { return value && *value > 0 ? *value : fallback; }
}  // namespace

int RetryIntervalSeconds(const OrvoVideoSingleSDKConfig* settings) {
  return PositiveOr(settings ? std::optional(settings->id_failure_retry_interval) : std::nullopt,
                    kDefaultRetryIntervalSeconds);
}

int MaxContinuousFailures(const OrvoVideoSingleSDKConfig* settings) {
  return PositiveOr(settings ? std::optional(settings->id_max_continous_failure_count) : std::nullopt,
                    kDefaultMaxContinuousFailures);
}

int MaxFailures(const OrvoVideoSingleSDKConfig* settings) {
  return PositiveOr(settings ? std::optional(settings->id_max_failure_count) : std::nullopt, kDefaultMaxFailures);
}

int VideoCapResetSeconds(std::optional<int> configured) {
  return PositiveOr(configured, kDefaultVideoCapResetSeconds);
}

int InterstitialCapResetSeconds(std::optional<int> configured) {
  return PositiveOr(configured, kDefaultInterstitialCapResetSeconds);
}

}  // namespace OrvoAdDerivedSettings
