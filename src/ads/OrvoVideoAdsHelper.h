#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/IOrvoVideoAdsManager.h"
#include "ads/IOrvoVideoAdsManagerBuilder.h"
#include "ads/OrvoAdsSingletons.h"
#include "ads/OrvoAdsTypeRegistry.h"
#include "ads/OrvoVideoInitializationModel.h"

// The game's one door to rewarded-video mediation: it starts mediation,
// asks readiness, plays and registers the game's handlers. The front comes
// from a builder the game names at start-up; without one every call does
// nothing (readiness is false). A start without a configuration (a failed
// sign-in) mediates with the saved copy of the last start, when there is
// one.
class OrvoVideoAdsHelper : public OrvoAdsHelper::Singleton<OrvoVideoAdsHelper> {
 public:
  static constexpr const char* local_saved_config_key = "orvo_video_local_saved_config_key";

  // A made object that is no video builder changes nothing.
  void InitializeBuilder(const std::string& builderType);
  template <typename T>
  void InitializeBuilder() {
    TakeBuilder(std::make_shared<T>());
  }

  void StartVideo(const std::optional<OrvoVideoInitializationModel>& model);
  void PlayVideo(const std::string& place, const std::string& placementKey);
  bool IsVideoReady(const std::string& placementKey, const std::string& place, bool logEvent);
  // None without a front or for a none handler.
  std::optional<IOrvoVideoAdsManager::ObserverToken> AddVideoStatusUpdatingObserver(
      OrvoVideoStatusDidUpdateHandler handler);
  void RemoveVideoStatusUpdatingObserver(IOrvoVideoAdsManager::ObserverToken token);
  void SetVideoWillPlayHandler(OrvoVideoWillPlayHandler handler);
  void SetVideoDidFinishHandler(OrvoVideoDidFinishHandler handler);

  const std::optional<OrvoVideoInitializationModel>& ConfigModel() const { return mConfigModel; }
  bool HasManager() const { return internalManager != nullptr; }

  // Tests: the process ends and starts again.
  void RestartForTests();

 private:
  friend class foundation::BasicSingleton<OrvoVideoAdsHelper, OrvoAdsHelper::AdsSingletonFamily>;
  OrvoVideoAdsHelper();

  void TakeBuilder(const std::shared_ptr<OrvoAdsTypeRegistry::Object>& made);

  std::optional<OrvoVideoInitializationModel> mConfigModel;
  std::shared_ptr<IOrvoVideoAdsManager> internalManager;
  std::shared_ptr<IOrvoVideoAdsManagerBuilder> builder;
};
