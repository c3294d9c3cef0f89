/*
 * Binds the shared mediation templates to the interstitial types at compile time. The aliases name
 * the model, cache and delegate types, and the static functions translate the core's generic steps
 * into the interstitial calls on the cache, the adapters and their builder. The struct has no data
 * members: each function works on the objects passed to it. The strategies, request state and work
 * dispatcher are all instantiated with it, so a changed signature here affects each of them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/IWzInterstitialAdDelegate.h"
#include "ads/InterstitialPlacementIDState.h"
#include "ads/OrvoAdDebug.h"
#include "ads/OrvoAdTurk.h"
#include "ads/OrvoAdTurkBuilder.h"
#include "ads/OrvoInterstitialAdsCache.h"
#include "ads/OrvoInterstitialInitializationModel.h"

// What the shared mediation core needs to know of interstitials (see
// OrvoVideoMediationTraits).
struct OrvoInterstitialMediationTraits {
  using Platform = WzInterstitialAdPlatform;
  using Model = OrvoInterstitialInitializationModel;
  using PlacementModel = WzInterstitialPlacementModel;
  using IdModel = WzInterstitialPlacementIdModel;
  using SDKModels = std::optional<OrvoInterstitialSDKConfigModel>;
  using Cache = OrvoInterstitialAdsCache;
  using CacheItem = OrvoInterstitialAdCacheItem;
  using IdState = InterstitialPlacementIDState;
  using Delegate = IWzInterstitialAdDelegate;

  static constexpr const char* kNoConfig = "No Interstitial Config";
  static void LogStrategyError(const std::string& text) { OrvoAdDebug::LogInterstitialStrategyError(text); }

  // These accessors return references into the model, so the model must outlive their use;
  // PlatformOf returns a value.
  static const std::vector<IdModel>& Rows(const PlacementModel& model) { return model.PlacementIdsArray; }
  static const std::string& KeyOf(const PlacementModel& model) { return model.PlacementKey; }
  static const std::string& IdOf(const IdModel& row) { return row.PlacementId; }
  static Platform PlatformOf(const IdModel& row) { return row.Platform; }
  // The cap of 0 marks no real limit: such a row only names a network and an id. Converted rows
  // have a cap of at least 1, so do not use this one as a configured row.
  static IdModel MakeIdModel(Platform platform, const std::string& id) { return IdModel{platform, id, 0}; }

  static const SDKModels& SDKsOf(const Model& model) { return model.SDKs; }
  // Only vungle, applovin, ironsource, admob and fb_an have settings here;
  // every other network rests and disables by the defaults.
  static const OrvoVideoSingleSDKConfig* FailureSettings(const SDKModels& sdks, Platform platform) {
    // Null has two causes, no SDK section at all or no block for this network, and the caller sees
    // no difference.
    return sdks ? sdks->GetSDKConfig(platform) : nullptr;
  }

  static void ConfigCache(Cache& cache, const Model& model) {
    // A named constant of the same type lets the conditional below yield a reference, so the
    // configured list is not copied just to be passed on.
    static const std::vector<PlacementModel> kNone;
    // A missing reset interval reaches the cache as 0, the same as an interval sent as 0.
    cache.Config(model.placementModels ? *model.placementModels : kNone, model.CapResetInterval().value_or(0));
  }
  // Here and in the cache calls below the id comes before the key. Both are strings, so swapped
  // arguments would compile and simply look up the wrong entry.
  static bool IsCapReached(Cache& cache, const std::string& id, const std::string& key) {
    return cache.IsCapReached(id, key);
  }
  static void CacheReady(Cache& cache, Platform platform, const std::string& id, const std::string& key) {
    cache.CacheReadyInterstitial(platform, id, key);
  }
  static void OnShow(Cache& cache, const std::string& id, const std::string& key) {
    cache.OnShowInterstitial(id, key);
  }
  // Needs a mutable cache, unlike Get below, which works on a const one and so suits a check that
  // must not use up the item.
  static std::optional<CacheItem> Take(Cache& cache, const std::string& id, const std::string& key) {
    return cache.TakeInterstitial(id, key);
  }
  static std::optional<CacheItem> TakeAny(Cache& cache, const std::string& key) {
    return cache.TakeAnyIntertitial(key);
  }
  static std::optional<CacheItem> Get(const Cache& cache, const std::string& id, const std::string& key) {
    return cache.GetInterstitial(id, key);
  }
  static std::optional<CacheItem> GetAny(const Cache& cache, const std::string& key) {
    return cache.GetAnyInterstitial(key);
  }

  // From here on the adapter is addressed by id alone; placement keys matter to the cache but are
  // not passed to a network.
  static bool CanExplicitLoad(OrvoAdTurk& adapter, const std::string& id) {
    return adapter.CanExplicitLoadInterstitial(id);
  }
  static void Load(OrvoAdTurk& adapter, const std::string& id) { adapter.LoadInterstitial(id); }
  static bool CanShow(OrvoAdTurk& adapter, const std::string& id) { return adapter.CanShowInterstitial(id); }
  static void Show(OrvoAdTurk& adapter, const std::string& id) { adapter.ShowInterstitial(id); }
  // Passes the model's address, not a copy, so the model and the delegate must both be alive
  // during the call.
  static void PrepareTurks(const Model& model, Delegate* delegate) {
    OrvoAdTurkBuilder::Instance().PrepareTurks(&model, delegate);
  }
};
