/*
 * Links the game's handlers to the one shared mediator. The constructor installs the mediator's
 * callbacks, and StartWithConfigure converts the configuration, hands it over and then starts
 * requesting. Events come back through those callbacks: a status change goes to every observer,
 * while an impression, click or dismissal goes to the single handler set for it.
 */
#include "ads/OrvoInterstitialManager.h"

#include <vector>

#include "ads/OrvoInterstitialInitializationModel.h"
#include "ads/WzInterstitialAdsManager.h"

using Handler = OrvoInterstitialDidImpressionHandler;

// self owns a small cell holding this pointer, not the manager itself. It dies with the manager,
// and from then on the weak pointers in the callbacks fail to lock. As the mediator has one set of
// fields, the manager constructed last receives the events.
OrvoInterstitialManager::OrvoInterstitialManager() : self(std::make_shared<OrvoInterstitialManager*>(this)) {
  auto& mediator = WzInterstitialAdsManager::Instance();
  std::weak_ptr<OrvoInterstitialManager*> front = self;
  mediator.InterstitialsDidUpdateStatus = [front](WzInterstitialAdsStatus status) {
    if (auto alive = front.lock()) (*alive)->InterstitialManager_DidUpdateStatus(status);
  };
  // Takes a pointer to the member, not the handler's value: the handlers are still empty during
  // construction, and one set later has to be found when the event arrives.
  const auto passOn = [front](Handler OrvoInterstitialManager::*handler) {
    return [front, handler](const std::string& platform, const std::string& placementId) {
      auto alive = front.lock();
      if (!alive) return;
      // A copy: the handler may replace itself.
      const Handler current = (**alive).*handler;
      if (current) current(platform, OrvoInterstitialGlobalPlacementKey, placementId);
    };
  };
  mediator.InterstitialsDidImpression = passOn(&OrvoInterstitialManager::impressionHandler);
  mediator.InterstitialsDidClick = passOn(&OrvoInterstitialManager::clickHandler);
  mediator.InterstitialsDidDismiss = passOn(&OrvoInterstitialManager::dismissHandler);
}

IOrvoInterstitialManager::ObserverToken OrvoInterstitialManager::AddInterstitialStatusUpdatingObserver(
    OrvoInterstitialStatusDidUpdateHandler handler) {
  // Tokens count up and are not reused, so removing with an old token cannot hit a newer observer.
  const ObserverToken token = nextToken++;
  statusUpdatingHandlers.emplace(token, std::move(handler));
  return token;
}

void OrvoInterstitialManager::RemoveInterstitialStatusUpdatingObserver(ObserverToken token) {
  statusUpdatingHandlers.erase(token);
}

void OrvoInterstitialManager::StartWithConfigure(const OrvoInterstitialConfigModel& config) {
  auto& mediator = WzInterstitialAdsManager::Instance();
  // The configuration must be in place before StartRequest, which takes no arguments of its own.
  mediator.ConfigIntersitial(OrvoInterstitialInitializationModel::ConvertFrom(config));
  mediator.StartRequest();
}

void OrvoInterstitialManager::ShowInterstitial(const std::string& /*place*/, const std::string& /*placementKey*/) {
  WzInterstitialAdsManager::Instance().ShowInterstital(OrvoInterstitialGlobalPlacementKey, std::nullopt);
}

bool OrvoInterstitialManager::IsInterstitialReady(const std::string& /*placementKey*/) {
  return WzInterstitialAdsManager::Instance().IsInterstitialReady();
}

void OrvoInterstitialManager::InterstitialManager_DidUpdateStatus(WzInterstitialAdsStatus status) {
  // A copy: an observer may remove itself while it is told.
  std::vector<OrvoInterstitialStatusDidUpdateHandler> handlers;
  // Tokens rise, so the map's order is the order of adding. An observer removed during the round
  // is still told this once; one added during it waits for the next change.
  for (const auto& [token, handler] : statusUpdatingHandlers) handlers.push_back(handler);
  for (const auto& handler : handlers) {
    // Any status other than Ready is reported as not ready.
    if (handler) handler(OrvoInterstitialGlobalPlacementKey, status == WzInterstitialAdsStatus::Ready);
  }
}
