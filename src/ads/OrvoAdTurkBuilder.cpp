/*
 * Fills the adapter registry from the network table and hands each arriving configuration to the
 * adapters it concerns. Both setup passes take the same path: the registered name is turned into a
 * network value, that value finds the settings, and the placement rows are filtered by it; a
 * network that fails a step is passed over. The delegate is set before the init call, so a report
 * made during init already has a receiver.
 */
#include "ads/OrvoAdTurkBuilder.h"

#include "ads/AdNetworkTable.h"
#include "ads/OrvoAdNetworkNames.h"

OrvoAdTurkBuilder::OrvoAdTurkBuilder() {
  for (const AdNetworkRow& network : AdNetworkTable::All()) {
    // A row without a factory registers nothing, so GetAdTurk answers null for its name unless an
    // adapter is registered by hand.
    if (network.makeAdapter != nullptr) Register(network.name, network.makeAdapter());
  }
}

void OrvoAdTurkBuilder::Register(const std::string& name, std::shared_ptr<OrvoAdTurk> adapter) {
  mTurks.Set(name, std::move(adapter));
}

OrvoAdTurk* OrvoAdTurkBuilder::GetAdTurk(const std::string& name) const {
  const auto* adapter = mTurks.Find(name);
  // The caller only borrows the pointer: the registry shares ownership, and a later Register under
  // this name can end the adapter's life.
  return adapter != nullptr ? adapter->get() : nullptr;
}

std::vector<std::string> OrvoAdTurkBuilder::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, adapter] : mTurks) names.push_back(name);
  return names;
}

void OrvoAdTurkBuilder::PrepareTurks(const OrvoVideoInitializationModel* model, IKvRewardVideoManager* videoDelegate) {
  if (model == nullptr || !model->placementModels) return;
  for (const auto& [name, adapter] : mTurks) {
    const auto network = OrvoAdNetworkNames::VideoNetworkNamed(name);
    if (!network || !adapter) continue;
    const OrvoVideoInitializationSDK* settings = model->SDKs.GetSDKConfig(*network);
    if (settings == nullptr) continue;
    // Repeats are kept: an id listed for this network under two placements is passed on twice.
    std::vector<std::string> ids;
    for (const auto& placement : *model->placementModels) {
      for (const auto& row : placement.placementIdModels) {
        if (row.platform == *network) ids.push_back(row.placementId);
      }
    }
    adapter->SetVideoDelegate(videoDelegate);
    adapter->InitVideo(*settings, ids);
  }
}

void OrvoAdTurkBuilder::PrepareTurks(const OrvoInterstitialInitializationModel* model,
                                     IWzInterstitialAdDelegate* interstitialDelegate) {
  if (model == nullptr || !model->placementModels) return;
  for (const auto& [name, adapter] : mTurks) {
    const auto network = OrvoAdNetworkNames::InterstitialNetworkNamed(name);
    if (!network || !adapter) continue;
    const OrvoInterstitialSinglePlatformSDKConfigModel* settings = model->GetSDKConfig(*network);
    if (settings == nullptr) continue;
    std::vector<std::string> ids;
    for (const auto& placement : *model->placementModels) {
      for (const auto& row : placement.PlacementIdsArray) {
        if (row.Platform == *network) ids.push_back(row.PlacementId);
      }
    }
    adapter->SetInterstitialDelegate(interstitialDelegate);
    // Settings alone are enough to get here; with no matching rows the id list is empty.
    adapter->InitInterstitial(*settings, ids);
  }
}
