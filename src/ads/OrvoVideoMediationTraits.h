/*
 * Lets the shared mediation templates work on rewarded videos through static functions alone: a
 * template takes this struct as its parameter and reaches the video models, cache and adapters
 * through it. Configuration flows in through ConfigCache and PrepareTurks; after that, cache calls
 * work on a placement id and key, adapter calls on the id alone. No mediation state is kept here,
 * so each call acts on the object handed to it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/IKvRewardVideoManager.h"
#include "ads/OrvoAdDebug.h"
#include "ads/OrvoAdTurk.h"
#include "ads/OrvoAdTurkBuilder.h"
#include "ads/OrvoVideoAdsCache.h"
#include "ads/OrvoVideoInitializationModel.h"
#include "ads/PlacementIDState.h"

// What the shared mediation core (request state, strategy, dispatcher) needs
// to know of rewarded videos: their types, where their rows and settings
// are, and how the cache and an adapter are asked.
struct OrvoVideoMediationTraits {
  using Platform = OrvoVideoAdType;
  using Model = OrvoVideoInitializationModel;
  using PlacementModel = OrvoVideoPlacementModel;
  using IdModel = OrvoVideoPlacementIdModel;
  using SDKModels = OrvoVideoInitializationSDKModels;
  using Cache = OrvoVideoAdsCache;
  using CacheItem = OrvoVideoAdCacheItem;
  using IdState = PlacementIDState;
  using Delegate = IKvRewardVideoManager;

  static constexpr const char* kNoConfig = "No Video Config";
  static void LogStrategyError(const std::string& text) { OrvoAdDebug::LogVideoStrategyError(text); }

  // This and the other accessors returning a reference point into the argument, so the result must
  // not outlive the model or row it was read from.
  static const std::vector<IdModel>& Rows(const PlacementModel& model) { return model.placementIdModels; }
  static const std::string& KeyOf(const PlacementModel& model) { return model.placementKey; }
  static const std::string& IdOf(const IdModel& row) { return row.placementId; }
  static Platform PlatformOf(const IdModel& row) { return row.platform; }
  // Makes a row that does not come from the configuration, such as the one the dispatcher prefers
  // after a video closes; its third member is 0.
  static IdModel MakeIdModel(Platform platform, const std::string& id) { return IdModel{platform, id, 0}; }

  static const SDKModels& SDKsOf(const Model& model) { return model.SDKs; }
  // Bytedance's block never rules the retry and failure limits.
  static const OrvoVideoSingleSDKConfig* FailureSettings(const SDKModels& sdks, Platform platform) {
    // Null even when the configuration has a block for this network, so callers must handle a
    // platform without failure settings.
    if (platform == Platform::bytedance_union) return nullptr;
    return sdks.GetSDKConfig(platform);
  }

  static void ConfigCache(Cache& cache, const Model& model) {
    // A named empty list gives the conditional below something to refer to when the model has no
    // placements; the cache is then configured with no rows.
    static const std::vector<PlacementModel> kNone;
    cache.Config(model.placementModels ? *model.placementModels : kNone, model.CapResetInterval().value_or(0));
  }
  // The id comes before the key here and in the cache calls below. Both are strings, so swapped
  // arguments would still compile.
  static bool IsCapReached(Cache& cache, const std::string& id, const std::string& key) {
    return cache.IsCapReached(id, key);
  }
  static void CacheReady(Cache& cache, Platform platform, const std::string& id, const std::string& key) {
    cache.CacheReadyVideo(platform, id, key);
  }
  static void OnShow(Cache& cache, const std::string& id, const std::string& key) { cache.OnPlayVideo(id, key); }
  // Needs a mutable cache, whereas Get and GetAny accept a const one: code that holds the cache as
  // const can look at an item but cannot take it.
  static std::optional<CacheItem> Take(Cache& cache, const std::string& id, const std::string& key) {
    return cache.TakeVideo(id, key);
  }
  static std::optional<CacheItem> TakeAny(Cache& cache, const std::string& key) { return cache.TakeAnyVideo(key); }
  static std::optional<CacheItem> Get(const Cache& cache, const std::string& id, const std::string& key) {
    return cache.GetVideo(id, key);
  }
  static std::optional<CacheItem> GetAny(const Cache& cache, const std::string& key) {
    return cache.GetAnyVideo(key);
  }

  static bool CanExplicitLoad(OrvoAdTurk& adapter, const std::string& id) { return adapter.CanExplicitLoadVideo(id); }
  static void Load(OrvoAdTurk& adapter, const std::string& id) { adapter.LoadVideo(id); }
  static bool CanShow(OrvoAdTurk& adapter, const std::string& id) { return adapter.CanPlayVideo(id); }
  static void Show(OrvoAdTurk& adapter, const std::string& id) { adapter.PlayVideo(id); }
  static void PrepareTurks(const Model& model, Delegate* delegate) {
    OrvoAdTurkBuilder::Instance().PrepareTurks(&model, delegate);
  }
};
