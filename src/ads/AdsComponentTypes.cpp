/*
 * Binds component types to the text names they are created by, then registers the mediation
 * builders.
 */
#include "ads/AdsComponentTypes.h"

#include "ads/AdLoadingView.h"
#include "ads/AdSDKInitializtionCoordinator.h"
#include "ads/DebugEventLogView.h"
#include "ads/GDPRDialog.h"
#include "ads/NativeAdsView.h"
#include "ads/MediationBuilders.h"
#include "engine/resource/ComponentRegistry.h"
#include "platform/ads/IronSourceEvents.h"

void RegisterAdsComponentTypes() {
  using OrvoAdsHelper::DebugEventLogView;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<DebugEventLogView>("DebugEventLogView");
  ComponentRegistry::Register<AdLoadingView>("AdLoadingView");
  ComponentRegistry::Register<UI::View::Ads::NativeAdsView>("NativeAdsView");
  ComponentRegistry::Register<Varkel::GDPR::GDPRDialog>("GDPRDialog");
  // Uses the coordinator's own constant, so the name registered here and the one
  // AddIronSourceBridge looks up stay the same.
  ComponentRegistry::Register<platform::IronSourceEvents>(AdSDKInitializtionCoordinator::kIronSourceEventsName);
  RegisterMediationBuilders();
}
