#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "ads/OrvoAdDerivedSettings.h"
#include "ads/OrvoAdNetworkNames.h"
#include "engine/time/Time.h"

// The load cycle of every placement id of one ad type, shared by both
// mediators (Traits names the type). All maps are keyed by the id alone, so
// an id configured twice shares one state. An id rests (CalmDown) after a
// failed load for its network's retry interval on the realtime clock; the
// rest ends lazily, when State is asked after that. An id is disabled for
// the process by its network's limit of failures in a row or of failures in
// all, whatever successes came between. Nothing is saved. Main thread only.
template <typename Traits>
class OrvoAdsRequestStateCore {
 public:
  using IdState = typename Traits::IdState;
  using Platform = typename Traits::Platform;
  using SDKModels = typename Traits::SDKModels;
  using Clock = std::function<double()>;

  explicit OrvoAdsRequestStateCore(Clock clock = &engine::Time::Realtime) : clock(std::move(clock)) {}

  void Config(SDKModels sdkConfig) { mSDKsConfig = std::move(sdkConfig); }

  IdState State(Platform platform, const std::string& placementId) {
    auto found = mStates.find(placementId);
    if (found == mStates.end()) return IdState::Idle;
    if (found->second == IdState::CalmDown) {
      const auto failed = mLastFailTime.find(placementId);
      const double since = failed == mLastFailTime.end() ? 0.0 : clock() - failed->second;
      const int interval = OrvoAdDerivedSettings::RetryIntervalSeconds(Traits::FailureSettings(mSDKsConfig, platform));
      if (failed == mLastFailTime.end() || since >= interval) found->second = IdState::Idle;
    }
    return found->second;
  }

  void OnBeginRequest(const std::string& placementId) {
    if (placementId.empty()) return;
    mStates[placementId] = IdState::Requesting;
  }

  void OnFinishRequest(Platform platform, const std::string& placementId, bool success, const std::string& /*msg*/) {
    if (placementId.empty()) return;
    if (success) {
      mLastFailTime.erase(placementId);
      mContinousFailedTimes[placementId] = 0;
      mStates[placementId] = IdState::Idle;
      return;
    }
    const int inARow = ++mContinousFailedTimes[placementId];
    const int total = ++mTotalFailTimes[placementId];
    const auto* settings = Traits::FailureSettings(mSDKsConfig, platform);
    const bool rests = inARow < OrvoAdDerivedSettings::MaxContinuousFailures(settings) &&
                       total < OrvoAdDerivedSettings::MaxFailures(settings);
    mStates[placementId] = rests ? IdState::CalmDown : IdState::Disable;
    mLastFailTime[placementId] = clock();
  }

  // Forgets every failure and frees every id that is not loading.
  void ResetState() {
    mLastFailTime.clear();
    mContinousFailedTimes.clear();
    mTotalFailTimes.clear();
    for (auto& [id, state] : mStates) {
      if (state != IdState::Requesting) state = IdState::Idle;
    }
  }

  const SDKModels& SDKsConfig() const { return mSDKsConfig; }
  int ContinuousFailures(const std::string& placementId) const { return CountOf(mContinousFailedTimes, placementId); }
  int TotalFailures(const std::string& placementId) const { return CountOf(mTotalFailTimes, placementId); }

 private:
  static int CountOf(const std::map<std::string, int>& counts, const std::string& placementId) {
    const auto found = counts.find(placementId);
    return found == counts.end() ? 0 : found->second;
  }

  SDKModels mSDKsConfig{};
  std::map<std::string, IdState> mStates;
  std::map<std::string, double> mLastFailTime;
  // The spelling is the field's old name.
  std::map<std::string, int> mContinousFailedTimes;
  std::map<std::string, int> mTotalFailTimes;
  Clock clock;
};
