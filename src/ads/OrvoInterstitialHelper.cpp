/*
 * Forwards the game's interstitial calls to the manager of the builder taken last.
 * InitializeBuilder has to come first: until a builder is accepted, starts, shows and handler
 * settings are dropped silently and readiness is false. Handlers are not kept here, so after a
 * change of builder they must be set again on the new manager.
 */
#include "ads/OrvoInterstitialHelper.h"

#include "ads/DebugEventLogManager.h"

OrvoInterstitialHelper::OrvoInterstitialHelper() {
  // The source captures nothing and looks the singleton up when it runs, so it yields the
  // configuration current at that moment, or an empty one before the first start.
  OrvoAdsHelper::DebugEventLogManager::Instance().SetInterstitialConfigSource(
      [] { return OrvoInterstitialHelper::Instance().ConfigModel(); });
}

void OrvoInterstitialHelper::InitializeBuilder(const std::string& builderType) {
  TakeBuilder(OrvoAdsTypeRegistry::Create(builderType));
}

void OrvoInterstitialHelper::TakeBuilder(const std::shared_ptr<OrvoAdsTypeRegistry::Object>& made) {
  // The cast gives null both for a null object and for one of another type; the builder and
  // manager already in place then stay in use.
  auto interstitialBuilder = std::dynamic_pointer_cast<IOrvoInterstitialBuilder>(made);
  if (!interstitialBuilder) return;
  builder = std::move(interstitialBuilder);
  internalManager = builder->InterstitialManager();
}

void OrvoInterstitialHelper::StartInterstitial(const OrvoInterstitialConfigModel& config) {
  if (!internalManager) return;
  // Stored before the start, so a callback that fires during the start already sees the new
  // configuration in ConfigModel(). A start without a manager returns earlier and stores nothing.
  mConfigModel = config;
  internalManager->StartWithConfigure(config);
}

void OrvoInterstitialHelper::ShowInterstitial(const std::string& place, const std::string& placementKey) {
  if (internalManager) internalManager->ShowInterstitial(place, placementKey);
}

bool OrvoInterstitialHelper::IsInterstitialReady(const std::string& placementKey) {
  return internalManager && internalManager->IsInterstitialReady(placementKey);
}

std::optional<IOrvoInterstitialManager::ObserverToken> OrvoInterstitialHelper::AddInterstitialStatusUpdatingObserver(
    OrvoInterstitialStatusDidUpdateHandler handler) {
  if (!internalManager) return std::nullopt;
  return internalManager->AddInterstitialStatusUpdatingObserver(std::move(handler));
}

void OrvoInterstitialHelper::RemoveInterstitialStatusUpdatingObserver(IOrvoInterstitialManager::ObserverToken token) {
  if (internalManager) internalManager->RemoveInterstitialStatusUpdatingObserver(token);
}

void OrvoInterstitialHelper::SetInterstitialDidImpressionHandler(OrvoInterstitialDidImpressionHandler handler) {
  if (internalManager) internalManager->SetInterstitialDidImpressionHandler(std::move(handler));
}

void OrvoInterstitialHelper::SetInterstitialDidClickHandler(OrvoInterstitialDidClickHandler handler) {
  if (internalManager) internalManager->SetInterstitialDidClickHandler(std::move(handler));
}

void OrvoInterstitialHelper::SetInterstitialDidDismissHandler(OrvoInterstitialDidDismissHandler handler) {
  if (internalManager) internalManager->SetInterstitialDidDismissHandler(std::move(handler));
}

// Forgets the configuration, manager and builder, but leaves the debug log's configuration source
// in place, as only the constructor sets it.
void OrvoInterstitialHelper::RestartForTests() {
  mConfigModel.reset();
  internalManager.reset();
  builder.reset();
}
