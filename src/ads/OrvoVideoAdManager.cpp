/*
 * Passes the game's calls down to the KvRewardVideoManager singleton and registers as its
 * delegate, so that notifications come back here. Status changes fan out to the observers kept by
 * token, while the start and the finish of a show each go to a single handler slot.
 */
#include "ads/OrvoVideoAdManager.h"

#include <vector>

#include "ads/KvRewardVideoManager.h"
#include "online/QoEventTracker.h"

OrvoVideoAdManager::OrvoVideoAdManager() { KvRewardVideoManager::Instance().managerDelegate = this; }

// The delegate is a raw pointer, so it is cleared before this object goes, but only while it still
// points here: another manager may have taken the place since.
OrvoVideoAdManager::~OrvoVideoAdManager() {
  auto& mediator = KvRewardVideoManager::Instance();
  if (mediator.managerDelegate == this) mediator.managerDelegate = nullptr;
}

void OrvoVideoAdManager::StartVideo(const OrvoVideoInitializationModel& model) {
  QoEventSystem::QoEventTracker::Instance().ConfigSDKVersion(sdk_version);
  auto& mediator = KvRewardVideoManager::Instance();
  // The model goes in before the request, so that requesting begins with this start's placements.
  mediator.ConfigVideo(model);
  mediator.StartRequest();
}

IOrvoVideoAdsManager::ObserverToken OrvoVideoAdManager::AddVideoStatusUpdatingObserver(
    OrvoVideoStatusDidUpdateHandler handler) {
  // Tokens count up from 1 and are not reused after a removal, so a stale token cannot remove a
  // later observer.
  const ObserverToken token = nextToken++;
  statusUpdatingHandlers.emplace(token, std::move(handler));
  return token;
}

void OrvoVideoAdManager::RemoveVideoStatusUpdatingObserver(ObserverToken token) { statusUpdatingHandlers.erase(token); }

void OrvoVideoAdManager::PlayVideo(const std::string& place, const std::string& /*placementKey*/) {
  auto& mediator = KvRewardVideoManager::Instance();
  // Takes the delegate place again, in case another manager was built since, so this show's
  // notifications arrive here.
  mediator.managerDelegate = this;
  mediator.PlayVideo(KvRewardVideoManager::kGlobal, place);
}

bool OrvoVideoAdManager::IsVideoReady(const std::string& /*placementKey*/, const std::string& place, bool logEvent) {
  return KvRewardVideoManager::Instance().IsVideoReady(place, logEvent);
}

void OrvoVideoAdManager::videoDidUpdateStatus(KvRewardVideoStatus status) {
  // A copy: an observer may remove itself while it is told.
  std::vector<OrvoVideoStatusDidUpdateHandler> handlers;
  // The map is ordered by token, so observers are told in order of registration. One removed
  // during the round is still told this once.
  for (const auto& [token, handler] : statusUpdatingHandlers) handlers.push_back(handler);
  for (const auto& handler : handlers) {
    if (handler) handler(KvRewardVideoManager::kGlobal, status == KvRewardVideoStatus::Ready);
  }
}

void OrvoVideoAdManager::videoWillStartPlayingWithPlatform(OrvoVideoAdType platform, const std::string& placementId,
                                                           const std::optional<std::string>& error) {
  if (videoWillPlayHandler) videoWillPlayHandler(platform, placementId, error);
}

void OrvoVideoAdManager::videoDidFinishedWithPlatform(OrvoVideoAdType platform, const std::string& placementId,
                                                      bool receivedReward) {
  if (videoDidFinishHandler) videoDidFinishHandler(platform, placementId, receivedReward);
}
