#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/OrvoAdNetworkNames.h"
#include "ads/OrvoAdTurkBuilder.h"
#include "ads/OrvoAdsRequestStateCore.h"

// Which placement ids of one ad type a request pass loads, and in what
// order: an interchangeable object, shared by the mediator and its
// dispatcher, that sees the dispatcher's configuration, request state and
// cache.
template <typename Traits>
class OrvoAdsRequestAbstractStrategyCore {
 public:
  using Model = typename Traits::Model;
  using IdModel = typename Traits::IdModel;
  using Cache = typename Traits::Cache;
  using RequestStateType = OrvoAdsRequestStateCore<Traits>;

  virtual ~OrvoAdsRequestAbstractStrategyCore() = default;

  virtual void ConfigComponents(std::shared_ptr<const Model> videoConfig, std::shared_ptr<RequestStateType> requestState,
                                std::shared_ptr<Cache> cacheState) {
    mVideoConfig = std::move(videoConfig);
    mRequestState = std::move(requestState);
    mVideoCache = std::move(cacheState);
  }
  // The rows of the key's list that may be loaded now, in load order.
  virtual std::vector<IdModel> OrderedRequestCandidates(const std::string& placementKey,
                                                        const std::optional<IdModel>& preferredIdModel) = 0;
  virtual bool CanRequest(const IdModel& idModel, const std::string& placementKey) = 0;
  // The id's 1-based position in the key's list; -1 when it is not there.
  virtual int GetPlacementIdOrder(const std::string& placementKey, const std::string& placementId) const = 0;

  const std::shared_ptr<RequestStateType>& RequestState() const { return mRequestState; }
  const std::shared_ptr<Cache>& VideoCache() const { return mVideoCache; }
  const std::shared_ptr<const Model>& VideoConfig() const { return mVideoConfig; }

 protected:
  std::shared_ptr<RequestStateType> mRequestState;
  std::shared_ptr<Cache> mVideoCache;
  std::shared_ptr<const Model> mVideoConfig;
};

// Loads and shows placement ids in the order of the configured list. An id
// is a candidate when it is idle (which ends a rest that has run out), not
// cached, not capped, and its network's adapter takes a new load of it now;
// the tests stop at the first that fails.
template <typename Traits>
class OrvoAdsRequestStrategyByConfigOrderCore : public OrvoAdsRequestAbstractStrategyCore<Traits> {
 public:
  using Base = OrvoAdsRequestAbstractStrategyCore<Traits>;
  using IdModel = typename Base::IdModel;

  std::vector<IdModel> OrderedRequestCandidates(const std::string& placementKey,
                                                const std::optional<IdModel>& /*preferredIdModel*/) override {
    std::vector<IdModel> candidates;
    if (!this->mVideoConfig) return candidates;
    const auto* model = this->mVideoConfig->GetPlacementModel(placementKey);
    if (model == nullptr) return candidates;
    for (const IdModel& row : Traits::Rows(*model)) {
      if (CanRequest(row, Traits::KeyOf(*model))) candidates.push_back(row);
    }
    return candidates;
  }

  bool CanRequest(const IdModel& idModel, const std::string& placementKey) override {
    if (!this->mRequestState || !this->mVideoCache) return false;
    const std::string& id = Traits::IdOf(idModel);
    if (this->mRequestState->State(Traits::PlatformOf(idModel), id) != Traits::IdState::Idle) return false;
    if (this->mVideoCache->HasCacheAtPlacementId(id)) return false;
    if (Traits::IsCapReached(*this->mVideoCache, id, placementKey)) return false;
    OrvoAdTurk* adapter = OrvoAdTurkBuilder::Instance().GetAdTurk(OrvoAdNetworkNames::Of(Traits::PlatformOf(idModel)));
    return adapter != nullptr && Traits::CanExplicitLoad(*adapter, id);
  }

  int GetPlacementIdOrder(const std::string& placementKey, const std::string& placementId) const override {
    return this->mVideoConfig ? this->mVideoConfig->GetPlacementIdOrder(placementKey, placementId) : -1;
  }
};
