/*
 * Brings up the attribution SDK at game start. The receiver object is prepared first, because the
 * SDK is given only its name when the conversion data is requested. The keys are set before the
 * start, and the ids follow the request.
 */
#include "online/AppsFlyerPlugin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "foundation/AppConfig.h"
#include "foundation/save/CommonDataManager.h"
#include "online/AppsFlyerTrackerCallbacks.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"
#include "platform/attribution/AttributionSdk.h"

using platform::AttributionSdk;

void AppsFlyerPlugin::Init() {
  engine::GameObject* receiver = engine::GameObject::Find(AppsFlyerTrackerCallbacks::kObjectName);
  if (receiver == nullptr) receiver = engine::GameObject::Create(AppsFlyerTrackerCallbacks::kObjectName);
  // Together with the Find above, this lets a repeated Init reuse the object and its component
  // instead of adding a second receiver.
  if (receiver->GetComponent<AppsFlyerTrackerCallbacks>() == nullptr) receiver->AddComponent<AppsFlyerTrackerCallbacks>();
  // The answer can arrive after a scene change, so the receiver has to outlive its scene.
  engine::DontDestroyOnLoad(*receiver);

  AttributionSdk::SetDeveloperKey(AppConfig::AppsFlyer());
  AttributionSdk::SetAppId(AppConfig::PackageName());
  AttributionSdk::Start(AppConfig::AppsFlyer());
  AttributionSdk::RequestConversionData(AppsFlyerTrackerCallbacks::kObjectName);
  AttributionSdk::SetAndroidId(OrvoNetwork::OrvoDeviceCommonInfoFetcher::DeviceId());
  AttributionSdk::SetCustomerUserId(CommonDataManager::Instance().CustomerUserID());
}
