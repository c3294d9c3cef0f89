#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/time/Time.h"

// What both mediators' caches share: the filled placement ids, one item per
// id in the order they were filled (so "any item" is always the oldest), and
// the shows left per cap key "{placement key}_{id}" in the current cap
// period. Periods run on the engine's realtime since start, which goes on
// while the game's time scale is 0 or an ad covers the game; caps are reset
// only by a new configuration and by the first cap test after a period has
// run out (there is no timer). Main thread only.
//
// An id is capped when it has at least one cap key under the placement keys
// in use and every one of them is at 0 or below: a "negative" row with shows
// left frees an id whose "global" count is used up, and an id that no key
// names (a placeholder, an id of an older configuration) is never capped.
template <typename Platform>
class OrvoAdsCacheCore {
 public:
  struct Item {
    Platform platform;
    std::string placementId;
    friend bool operator==(const Item&, const Item&) = default;
  };
  struct CapRow {
    std::string placementId;
    int cap = 0;
  };
  struct CapList {
    std::string placementKey;
    std::vector<CapRow> rows;
  };
  using Clock = std::function<double()>;
  // Told the network's name when a fill comes without a placement id.
  using EmptyIdReport = std::function<void(const std::string& platformName)>;

  // What a show of an id without a cap key counts down from.
  static constexpr int kUnconfiguredShows = 999;

  OrvoAdsCacheCore(int capResetInterval, EmptyIdReport reportEmptyId, Clock clock = &engine::Time::Realtime)
      : mCapResetInterval(capResetInterval), reportEmptyId(std::move(reportEmptyId)), clock(std::move(clock)) {}

  // A period above 0 replaces the current one; the lists replace the old
  // ones and the caps are reset at once. Cached items stay.
  void Config(std::vector<CapList> lists, int capResetInterval) {
    if (capResetInterval > 0) mCapResetInterval = capResetInterval;
    mPlacementLists = std::move(lists);
    for (const CapList& list : mPlacementLists) RememberPlacementKey(list.placementKey);
    ResetCap();
  }

  bool IsCapReached(const std::string& placementId) {
    if (clock() - mLastResetCapTime >= mCapResetInterval) ResetCap();
    bool named = false;
    for (const std::string& key : placementKeys) {
      const int* left = caps.Find(CapKey(placementId, key));
      if (left == nullptr) continue;
      if (*left > 0) return false;
      named = true;
    }
    return named;
  }

  // An empty id is reported and cached under "{network}_missed_placement";
  // an id already cached keeps its first item.
  void CacheReady(Platform platform, const std::string& platformName, std::string placementId) {
    if (placementId.empty()) {
      if (reportEmptyId) reportEmptyId(platformName);
      placementId = platformName + "_missed_placement";
    }
    mCachedAds.TryAdd(placementId, Item{platform, placementId});
  }

  void OnPlay(const std::string& placementId, const std::string& placementKey) {
    RememberPlacementKey(placementKey);
    const std::string capKey = CapKey(placementId, placementKey);
    const int* left = caps.Find(capKey);
    caps.Set(capKey, (left != nullptr ? *left : kUnconfiguredShows) - 1);
  }

  // Every item counts, placeholders too.
  bool HasCache() const { return !mCachedAds.Empty(); }
  bool HasCacheAtPlacementId(const std::string& placementId) const { return mCachedAds.Contains(placementId); }
  // Only ids of that key's configured list count.
  bool HasCacheAtPlacementKey(const std::string& placementKey) const {
    for (const CapList& list : mPlacementLists) {
      if (list.placementKey != placementKey) continue;
      for (const CapRow& row : list.rows) {
        if (mCachedAds.Contains(row.placementId)) return true;
      }
      return false;
    }
    return false;
  }

  std::optional<Item> Take(const std::string& placementId) {
    auto item = Get(placementId);
    if (item) mCachedAds.Remove(placementId);
    return item;
  }
  std::optional<Item> TakeAny() {
    auto item = GetAny();
    if (item) mCachedAds.Remove(item->placementId);
    return item;
  }
  std::optional<Item> Get(const std::string& placementId) const {
    if (const Item* item = mCachedAds.Find(placementId)) return *item;
    return std::nullopt;
  }
  std::optional<Item> GetAny() const {
    if (mCachedAds.Empty()) return std::nullopt;
    return mCachedAds.begin()->second;
  }

  void ClearCache() { mCachedAds.Clear(); }
  void ClearCap() { caps.Clear(); }

  int CapResetInterval() const { return mCapResetInterval; }
  // Shows left under a cap key; none when the key is not counted.
  std::optional<int> ShowsLeft(const std::string& placementId, const std::string& placementKey) const {
    if (const int* left = caps.Find(CapKey(placementId, placementKey))) return *left;
    return std::nullopt;
  }

  static std::string CapKey(const std::string& placementId, const std::string& placementKey) {
    return placementKey + "_" + placementId;
  }

 private:
  void ResetCap() {
    mLastResetCapTime = clock();
    for (const CapList& list : mPlacementLists) {
      for (const CapRow& row : list.rows) caps.Set(CapKey(row.placementId, list.placementKey), row.cap);
    }
  }

  void RememberPlacementKey(const std::string& key) {
    for (const std::string& known : placementKeys) {
      if (known == key) return;
    }
    placementKeys.push_back(key);
  }

  engine::OrderedMap<std::string, Item> mCachedAds;
  engine::OrderedMap<std::string, int> caps;
  int mCapResetInterval;
  double mLastResetCapTime = 0.0;
  std::vector<CapList> mPlacementLists;
  // The placement keys whose cap keys the cap test looks at.
  std::vector<std::string> placementKeys;
  EmptyIdReport reportEmptyId;
  Clock clock;
};
