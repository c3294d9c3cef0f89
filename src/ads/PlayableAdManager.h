#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ads/AdDisplayConfig.h"
#include "ads/AdResult.h"
#include "foundation/Singleton.h"

// Whether closing the plane shop shows an interstitial: the shop's display
// configuration (the saved one, else the shipped default, replaced by a
// changed remote one) against two counters kept in the account-wide save
// data: the slots of the order used so far and the interstitials shown today.
// Both go back to 0 at the first start of a day and with a changed
// configuration, so the order starts over at its first entry.
class PlayableAdManager : public Singleton<PlayableAdManager> {
 public:
  // The shop placement's name and the slot entry that shows an interstitial.
  static constexpr const char* SHOP = "shop";
  static constexpr const char* AD_TYPE_INTERSTITIAL = "interstitial";
  // The place the interstitial is shown for, and what a close without one answers.
  static constexpr const char* kShopPlace = "plane_shop";
  static constexpr const char* kNoAd = "noad";
  // The shipped configuration, used until one is saved.
  static constexpr const char* kDefaultConfigAsset = "Config/default_play_order";

  // (result, placement id or kNoAd)
  using OnPlayableItemPlayed = std::function<void(AdResult result, const std::string& name)>;
  using AdCallback = OnPlayableItemPlayed;

  // Reads the configuration in force at start; one that does not read leaves
  // the shop without interstitials until a changed remote one arrives.
  void Init();
  // The remote "ads_display_config" text: only a changed "shop" member is
  // saved, put in force and starts both counters over.
  void RefreshConfig(const std::string& config);
  // The shop's close. Without an interstitial it answers (AD_FAILED, "noad")
  // before it returns; with one, the interstitial's result when it is gone.
  void PlayShopPlayableItem(OnPlayableItemPlayed playCallback);

  // Both counters of the shop back to 0.
  void ResetDailyPlayableCount();
  // Interstitials shown today at the place.
  std::int32_t AdPlayableDailyCount(const std::string& place) const;
  // Slots of the order used at the place (the position in the order).
  std::int32_t AdPlayableIndex(const std::string& place) const;
  void AddPlayableCount(const std::string& place);

  const std::optional<AdDisplayConfig>& ShopDisplayConfig() const { return shopDisplayConfig; }

 private:
  friend class foundation::BasicSingleton<PlayableAdManager, foundation::GameSingletonFamily>;
  PlayableAdManager() = default;

  void AddPlayableDailyCount(const std::string& place);
  static bool PassesLevelGate(const AdDisplayConfig& config);

  std::optional<AdDisplayConfig> shopDisplayConfig;
};
