/*
 * Carries events and work from ad-SDK code to the scene. Pause handlers and AppLovin observers sit
 * in delegate lists, and the token from adding one is what removes it. Routines and AppLovin texts
 * first pass through the OrvoAdsMainThreadDispatcher queue.
 */
#include "ads/AdSDKInitializtionCoordinator.h"

#include <memory>

#include "ads/OrvoAdsMainThreadDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resource/ComponentRegistry.h"

engine::DelegateToken AdSDKInitializtionCoordinator::AddApplicationPauseHandler(ApplicationPauseHandler handler) {
  return appPauseHandlers.Add(std::move(handler));
}

void AdSDKInitializtionCoordinator::RemoveApplicationPauseHandler(engine::DelegateToken token) {
  appPauseHandlers.Remove(token);
}

void AdSDKInitializtionCoordinator::OnApplicationPause(bool paused) { appPauseHandlers.Invoke(paused); }

void AdSDKInitializtionCoordinator::BeginCoroutine(engine::Routine routine) {
  // std::function needs a copyable action; the routine itself moves only.
  auto held = std::make_shared<engine::Routine>(std::move(routine));
  // Looked up again when the queued action runs: if the object is gone by then, the routine is
  // never started.
  engine::Ref<AdSDKInitializtionCoordinator> self(this);
  OrvoAdsMainThreadDispatcher::Enqueue([self, held] {
    if (AdSDKInitializtionCoordinator* alive = self.Get()) alive->StartRoutine(std::move(*held));
  });
}

void AdSDKInitializtionCoordinator::AddIronSourceBridge() {
  if (hasIronSourceBridge) return;
  std::unique_ptr<engine::Component> receiver;
  // The first registered name wins. RegisterAdsComponentTypes supplies the plain name, so it has
  // to run before the bridge is made.
  for (const char* typeName : {kIronSourceEventsQualifiedName, kIronSourceEventsName}) {
    if (engine::ComponentRegistry::IsRegistered(typeName)) {
      receiver = engine::ComponentRegistry::Create(typeName);
      break;
    }
  }
  engine::GameObject* bridge = engine::GameObject::Create(kIronSourceEventsName);
  if (receiver) {
    bridge->AddComponent(std::move(receiver));
  } else {
    engine::Log::Error("the IronSource event receiver type is not registered; its SDK events get nowhere");
  }
  engine::DontDestroyOnLoad(*bridge);
  // Set even when no receiver was found, so registering the type later does not repair an existing
  // bridge.
  hasIronSourceBridge = true;
}

engine::DelegateToken AdSDKInitializtionCoordinator::AddApplovinEventsObserver(ApplovinEventObserver observer) {
  return applovinObservers.Add(std::move(observer));
}

void AdSDKInitializtionCoordinator::RemoveApplovinEventsObserve(engine::DelegateToken token) {
  applovinObservers.Remove(token);
}

// The text is captured by copy, because the action runs after this call has returned and the
// caller's string may be gone.
void AdSDKInitializtionCoordinator::onAppLovinEventReceived(const std::string& ev) {
  // Called from the SDK's thread: nothing of the component is touched here.
  OrvoAdsMainThreadDispatcher::Enqueue([ev] { Instance().mHandlerApploveinEvents(ev); });
}

void AdSDKInitializtionCoordinator::mHandlerApploveinEvents(const std::string& ev) { applovinObservers.Invoke(ev); }
