#include "ads/AdsComponentTypes.h"

#include "ads/AdSDKInitializtionCoordinator.h"
#include "engine/resource/ComponentRegistry.h"
#include "platform/ads/IronSourceEvents.h"

void RegisterAdsComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<platform::IronSourceEvents>(AdSDKInitializtionCoordinator::kIronSourceEventsName);
}
