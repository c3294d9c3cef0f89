#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/OrvoAdNetworkNames.h"
#include "ads/OrvoAdTurkBuilder.h"
#include "ads/OrvoAdsRequestStateCore.h"
#include "ads/OrvoAdsRequestStrategyCore.h"

// The working core of one ad type's mediation, shared by both mediators
// (Traits names the type): it holds the current configuration, the request
// state, the cache and the strategy, starts the loads of a request pass,
// records every load's outcome and picks the filled id to show. Without a
// configuration every operation logs the type's "No ... Config" and does
// nothing. There is no timer: passes run only when the mediator or an
// outcome asks for one. Main thread only.
template <typename Traits>
class OrvoAdsWorkDispatcherCore {
 public:
  using Platform = typename Traits::Platform;
  using Model = typename Traits::Model;
  using IdModel = typename Traits::IdModel;
  using Cache = typename Traits::Cache;
  using CacheItem = typename Traits::CacheItem;
  using Delegate = typename Traits::Delegate;
  using RequestStateType = OrvoAdsRequestStateCore<Traits>;
  using Strategy = OrvoAdsRequestAbstractStrategyCore<Traits>;

  static constexpr const char* kGlobal = "global";

  explicit OrvoAdsWorkDispatcherCore(std::shared_ptr<Strategy> strategy,
                                     std::shared_ptr<RequestStateType> requestState = nullptr,
                                     std::shared_ptr<Cache> cache = nullptr)
      : mRequestState(requestState ? std::move(requestState) : std::make_shared<RequestStateType>()),
        mVideoCache(cache ? std::move(cache) : std::make_shared<Cache>()),
        mRequestStrategy(std::move(strategy)) {}

  // Applies a configuration. Request states, failure counts, cached items
  // and the cap counts of keys the new lists do not name survive it; a cap
  // period of 0 or none keeps the one in use.
  void OnInitializationConfig(const Model* model, Delegate* delegate) {
    if (model == nullptr) {
      Traits::LogStrategyError(Traits::kNoConfig);
      return;
    }
    mVideoConfig = std::make_shared<const Model>(*model);
    Traits::ConfigCache(*mVideoCache, *mVideoConfig);
    mRequestState->Config(Traits::SDKsOf(*mVideoConfig));
    mRequestStrategy->ConfigComponents(mVideoConfig, mRequestState, mVideoCache);
    Traits::PrepareTurks(*mVideoConfig, delegate);
  }

  void OnRequestBegin(const std::string& placementId) {
    if (!HasConfig()) return;
    mRequestState->OnBeginRequest(placementId);
  }

  void OnRequestFinished(Platform platform, const std::string& placementId, bool success,
                         const std::string& msg = {}) {
    if (!HasConfig()) return;
    mRequestState->OnFinishRequest(platform, placementId, success, msg);
    if (!success) {
      RequestPass(kGlobal, std::nullopt);
      return;
    }
    Traits::CacheReady(*mVideoCache, platform, placementId, kGlobal);
    // A capped id's fill cannot be shown soon: let another id fill too.
    if (!placementId.empty() && Traits::IsCapReached(*mVideoCache, placementId, kGlobal)) {
      RequestPass(kGlobal, std::nullopt);
    }
  }

  const std::shared_ptr<RequestStateType>& RequestState() const { return mRequestState; }
  const std::shared_ptr<const Model>& Config() const { return mVideoConfig; }

 protected:
  bool HasConfig() const {
    if (mVideoConfig) return true;
    Traits::LogStrategyError(Traits::kNoConfig);
    return false;
  }

  // Loads every candidate whose adapter still takes a load at its turn, so
  // the loads started earlier in the pass count against the adapter's limit.
  void RequestPass(const std::string& placementKey, const std::optional<IdModel>& preferredIdModel) {
    if (!HasConfig()) return;
    for (const IdModel& candidate : mRequestStrategy->OrderedRequestCandidates(placementKey, preferredIdModel)) {
      OrvoAdTurk* adapter = AdapterOf(Traits::PlatformOf(candidate));
      const std::string& id = Traits::IdOf(candidate);
      if (adapter != nullptr && Traits::CanExplicitLoad(*adapter, id)) Traits::Load(*adapter, id);
    }
  }

  // Takes filled items until one's adapter can show it; that one is counted
  // and shown. Null when nothing could be shown.
  OrvoAdTurk* Show(const std::string& placementKey) {
    if (!HasConfig()) return nullptr;
    const auto* model = mVideoConfig->GetPlacementModel(placementKey);
    if (model == nullptr) return nullptr;
    while (true) {
      std::optional<CacheItem> item = TakeFirst(*model, placementKey);
      if (!item) return nullptr;
      OrvoAdTurk* adapter = AdapterOf(item->platform);
      if (adapter == nullptr) return nullptr;
      if (!Traits::CanShow(*adapter, item->placementId)) continue;
      Traits::OnShow(*mVideoCache, item->placementId, placementKey);
      Traits::Show(*adapter, item->placementId);
      return adapter;
    }
  }

  std::optional<CacheItem> TopPriorityReady(const std::string& placementKey) const {
    if (!HasConfig()) return std::nullopt;
    const auto* model = mVideoConfig->GetPlacementModel(placementKey);
    if (model == nullptr) return std::nullopt;
    for (const IdModel& row : Traits::Rows(*model)) {
      if (auto item = Traits::Get(*mVideoCache, Traits::IdOf(row), placementKey)) return item;
    }
    return Traits::GetAny(*mVideoCache, placementKey);
  }

  const std::shared_ptr<Cache>& CacheOf() const { return mVideoCache; }

 private:
  static OrvoAdTurk* AdapterOf(Platform platform) {
    return OrvoAdTurkBuilder::Instance().GetAdTurk(OrvoAdNetworkNames::Of(platform));
  }

  template <typename PlacementModel>
  std::optional<CacheItem> TakeFirst(const PlacementModel& model, const std::string& placementKey) {
    for (const IdModel& row : Traits::Rows(model)) {
      if (auto item = Traits::Take(*mVideoCache, Traits::IdOf(row), placementKey)) return item;
    }
    return Traits::TakeAny(*mVideoCache, placementKey);
  }

  std::shared_ptr<const Model> mVideoConfig;
  std::shared_ptr<RequestStateType> mRequestState;
  std::shared_ptr<Cache> mVideoCache;
  std::shared_ptr<Strategy> mRequestStrategy;
};
