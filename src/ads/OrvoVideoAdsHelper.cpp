/*
 * Owns the current builder, the manager it made and the configuration last started, and forwards
 * the game's calls to that manager. A builder has to be taken before anything else: starts,
 * handlers and observers given earlier are dropped, not queued.
 */
#include "ads/OrvoVideoAdsHelper.h"

#include "ads/DebugEventLogManager.h"
#include "ads/OrvoAdInternalEventSampling.h"
#include "ads/OrvoVideoSavedConfig.h"

OrvoVideoAdsHelper::OrvoVideoAdsHelper() {
  // The lambda fetches the instance when it is called, so the log manager sees the model of that
  // moment and not the one at construction.
  OrvoAdsHelper::DebugEventLogManager::Instance().SetVideoConfigSource(
      [] { return OrvoVideoAdsHelper::Instance().ConfigModel(); });
}

void OrvoVideoAdsHelper::InitializeBuilder(const std::string& builderType) {
  TakeBuilder(OrvoAdsTypeRegistry::Create(builderType));
}

// Reached from both InitializeBuilder forms. A null or unrelated object fails the cast and keeps
// the previous builder and manager. A new builder replaces the manager, and handlers set on the
// old one are not carried over.
void OrvoVideoAdsHelper::TakeBuilder(const std::shared_ptr<OrvoAdsTypeRegistry::Object>& made) {
  auto videoBuilder = std::dynamic_pointer_cast<IOrvoVideoAdsManagerBuilder>(made);
  if (!videoBuilder) return;
  builder = std::move(videoBuilder);
  internalManager = builder->VideoManager();
}

void OrvoVideoAdsHelper::StartVideo(const std::optional<OrvoVideoInitializationModel>& model) {
  if (!internalManager) return;
  if (!model) {
    auto saved = OrvoVideoSavedConfig::Load();
    if (!saved) return;
    // Stored before the start, because the reference below then points into this member.
    mConfigModel = std::move(saved);
  }
  const OrvoVideoInitializationModel& started = model ? *model : *mConfigModel;
  // The sampling share is applied before the manager starts, so it is already in force when
  // mediation begins.
  OrvoAdInternalEventSampling::Apply(started.internalEventPercentage);
  internalManager->StartVideo(started);
  // Only a model the caller passed is remembered and saved here; a loaded one is already in both
  // places. Until the manager's start returns, ConfigModel still gives the earlier model.
  if (model) {
    mConfigModel = model;
    OrvoVideoSavedConfig::Save(*model);
  }
}

void OrvoVideoAdsHelper::PlayVideo(const std::string& place, const std::string& placementKey) {
  if (internalManager) internalManager->PlayVideo(place, placementKey);
}

bool OrvoVideoAdsHelper::IsVideoReady(const std::string& placementKey, const std::string& place, bool logEvent) {
  return internalManager && internalManager->IsVideoReady(placementKey, place, logEvent);
}

std::optional<IOrvoVideoAdsManager::ObserverToken> OrvoVideoAdsHelper::AddVideoStatusUpdatingObserver(
    OrvoVideoStatusDidUpdateHandler handler) {
  // An empty function is refused here, so the caller gets no token for an observer that could not
  // be told anything.
  if (!internalManager || !handler) return std::nullopt;
  return internalManager->AddVideoStatusUpdatingObserver(std::move(handler));
}

void OrvoVideoAdsHelper::RemoveVideoStatusUpdatingObserver(IOrvoVideoAdsManager::ObserverToken token) {
  if (internalManager) internalManager->RemoveVideoStatusUpdatingObserver(token);
}

void OrvoVideoAdsHelper::SetVideoWillPlayHandler(OrvoVideoWillPlayHandler handler) {
  // An empty handler is ignored, so it leaves the earlier one in place and does not clear it.
  if (internalManager && handler) internalManager->SetVideoWillPlayHandler(std::move(handler));
}

void OrvoVideoAdsHelper::SetVideoDidFinishHandler(OrvoVideoDidFinishHandler handler) {
  if (internalManager && handler) internalManager->SetVideoDidFinishHandler(std::move(handler));
}

void OrvoVideoAdsHelper::RestartForTests() {
  mConfigModel.reset();
  internalManager.reset();
  builder.reset();
}
