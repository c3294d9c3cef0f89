#pragma once

#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"
#include "foundation/MonoSingleton.h"
#include "platform/ads/AppLovinEventReceiver.h"

// The scene object that ad-SDK plumbing needs: it forwards the app's pause
// and resume to the adapters that ask for them, makes the object on which
// the IronSource SDK delivers its events (once per process), carries the
// AppLovin event channel and starts routines for adapters that have no scene
// object of their own. It lives on a persistent object named after the class,
// made on the first use of Instance(). Main thread only, except the AppLovin
// entry onAppLovinEventReceived, which the SDK calls from its own thread.
class AdSDKInitializtionCoordinator : public MonoSingleton<AdSDKInitializtionCoordinator>,
                                      public platform::AppLovinEventReceiver {
 public:
  using ApplicationPauseHandler = std::function<void(bool paused)>;
  using ApplovinEventObserver = std::function<void(const std::string& event)>;

  // The receiver's type is looked up by name, the game-qualified name first.
  static constexpr const char* kIronSourceEventsQualifiedName = "Skyport.IronSourceEvents";
  static constexpr const char* kIronSourceEventsName = "IronSourceEvents";

  [[nodiscard]] engine::DelegateToken AddApplicationPauseHandler(ApplicationPauseHandler handler);
  void RemoveApplicationPauseHandler(engine::DelegateToken token);

  // Starts the routine on this object, from the main-thread queue (so also
  // from a callback of another thread).
  void BeginCoroutine(engine::Routine routine);

  // Makes the object "IronSourceEvents" with the SDK's receiver component;
  // once per process, later calls do nothing.
  void AddIronSourceBridge();
  bool HasIronSourceBridge() const { return hasIronSourceBridge; }

  [[nodiscard]] engine::DelegateToken AddApplovinEventsObserver(ApplovinEventObserver observer);
  void RemoveApplovinEventsObserve(engine::DelegateToken token);
  // AppLovin's event text, from any thread: every observer gets it on the main
  // thread in the next frame.
  void onAppLovinEventReceived(const std::string& ev) override;
  // Every observer gets the text now (main thread).
  void mHandlerApploveinEvents(const std::string& ev);

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  engine::Delegate<void(bool)> appPauseHandlers;
  bool hasIronSourceBridge = false;
  engine::Delegate<void(const std::string&)> applovinObservers;
};
