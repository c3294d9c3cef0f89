#pragma once

#include <map>
#include <optional>
#include <string>

#include "ads/IKvRewardVideoManagerDelegate.h"
#include "ads/IOrvoVideoAdsManager.h"

// The rewarded-video front: it turns the facade's calls into the mediator's
// and the mediator's notifications into the game's handlers. The mediator
// mediates one list, so every placement key the game passes becomes
// "global". Main thread only.
class OrvoVideoAdManager : public IOrvoVideoAdsManager, public IKvRewardVideoManagerDelegate {
 public:
  // The analytics SDK version every start reports.
  static constexpr const char* sdk_version = "2.2.2";

  // Becomes the mediator's delegate.
  OrvoVideoAdManager();
  ~OrvoVideoAdManager() override;

  void StartVideo(const OrvoVideoInitializationModel& model) override;
  ObserverToken AddVideoStatusUpdatingObserver(OrvoVideoStatusDidUpdateHandler handler) override;
  void RemoveVideoStatusUpdatingObserver(ObserverToken token) override;
  void SetVideoWillPlayHandler(OrvoVideoWillPlayHandler handler) override { videoWillPlayHandler = std::move(handler); }
  void SetVideoDidFinishHandler(OrvoVideoDidFinishHandler handler) override {
    videoDidFinishHandler = std::move(handler);
  }
  void PlayVideo(const std::string& place, const std::string& placementKey) override;
  bool IsVideoReady(const std::string& placementKey, const std::string& place, bool logEvent) override;

  void videoDidUpdateStatus(KvRewardVideoStatus status) override;
  void videoWillStartPlayingWithPlatform(OrvoVideoAdType platform, const std::string& placementId,
                                         const std::optional<std::string>& error) override;
  void videoDidFinishedWithPlatform(OrvoVideoAdType platform, const std::string& placementId,
                                    bool receivedReward) override;

 private:
  std::map<ObserverToken, OrvoVideoStatusDidUpdateHandler> statusUpdatingHandlers;
  ObserverToken nextToken = 1;
  OrvoVideoWillPlayHandler videoWillPlayHandler;
  OrvoVideoDidFinishHandler videoDidFinishHandler;
};
