#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/IKvRewardVideoManager.h"
#include "ads/IKvRewardVideoManagerDelegate.h"
#include "ads/KvRewardVideoStatus.h"
#include "ads/OrvoAdsSingletons.h"
#include "online/QoEventEnums.h"
#include "ads/OrvoVideoWorkDispatcher.h"

// The rewarded-video mediator: it keeps the Ready/Loading status, guards
// against overlapping plays, receives every adapter callback, drives the
// work dispatcher and reports each step to analytics and the ads debug log.
// Every callback arrives on the main thread (the adapters queue them).
//
// The status is refreshed after every fill and after a play that found
// nothing to show, not after a successful start: after the last filled
// video was shown it stays Ready until the next fill or failed attempt. The
// play guard runs on scaled game time, which stands still while an ad
// covers the game: a second play within 5 s of a successful start is
// refused unless the first reported its failed start or its close.
class KvRewardVideoManager : public OrvoAdsHelper::Singleton<KvRewardVideoManager>, public IKvRewardVideoManager {
 public:
  static constexpr const char* kGlobal = "global";
  static constexpr double kPlayGuardSeconds = 5.0;

  void ConfigVideo(const OrvoVideoInitializationModel& model);
  void StartRequest();
  void PlayVideo(const std::string& placementKey, const std::string& place);
  bool IsVideoReady(const std::string& place, bool logEvent);
  std::optional<OrvoVideoAdCacheItem> GetTopPriorityReadyAds(const std::string& placementKey) const;
  // "get nothing" when nothing is filled.
  std::string GetTopPriorityReadyPlacementId(const std::string& placementKey) const;

  void videoDidRequest(OrvoVideoAdType platform, const std::string& placementId) override;
  void videoLoaded(OrvoVideoAdType platform, const std::string& placementId) override;
  void videoDidLoadFailed(OrvoVideoAdType platform, const std::string& placementId,
                          const std::string& error) override;
  void videoWillStart(OrvoVideoAdType platform, const std::string& placementId,
                      const std::optional<std::string>& error) override;
  void videoDidImpression(OrvoVideoAdType platform, const std::string& placementId) override;
  void videoClosedWithReward(OrvoVideoAdType platform, const std::string& placementId, bool receivedReward) override;
  void videoDidClick(OrvoVideoAdType platform, const std::string& placementId) override;

  IKvRewardVideoManagerDelegate* managerDelegate = nullptr;

  KvRewardVideoStatus Status() const { return videoStatus; }
  bool IsPlaying() const { return mIsPlaying; }
  OrvoVideoWorkDispatcher& WorkDispatcher() { return *mWorkDispatcher; }
  int TotalFillCount() const { return mTotalFillCount; }

  // Tests: the process ends and starts again (the delegate stays).
  void RestartForTests();

 private:
  friend class foundation::BasicSingleton<KvRewardVideoManager, OrvoAdsHelper::AdsSingletonFamily>;
  KvRewardVideoManager();

  void mMarkMediationRequest(bool CheckFill);
  void mMarkMediationFill();
  void mUpdateVideoStatus();
  // One ad-SDK event of the "global" list, with the id's configured order.
  void TrackInternal(QoEventSystem::QoEventAdSDKInternalEventEnum event, OrvoVideoAdType platform,
                     const std::string& placementId, const std::string& message);
  int Order(const std::string& placementId) const;
  void WillPlay(OrvoVideoAdType platform, const std::string& placementId, const std::optional<std::string>& error);

  KvRewardVideoStatus videoStatus = KvRewardVideoStatus::Loading;
  std::shared_ptr<OrvoVideoRequestAbstractStrategy> mCurrentRequestStrategy;
  std::unique_ptr<OrvoVideoWorkDispatcher> mWorkDispatcher;
  bool mIsFirstConfigVideo = true;
  bool mISFirstRequest = true;
  bool mIsPlaying = false;
  double mLastBeginPlayingTime = 0.0;
  int mTotalFillCount = 0;
  std::map<OrvoVideoAdType, int> mPlatformsFillCount;
};
