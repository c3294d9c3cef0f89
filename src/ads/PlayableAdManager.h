#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdResult.h"
#include "foundation/Singleton.h"

// The playable ads shown in the plane shop: how often they may play and how
// often they did. The counts are kept in the account-wide save keys of the
// place "shop".
class PlayableAdManager : public Singleton<PlayableAdManager> {
 public:
  // The shop placement's name.
  static constexpr const char* SHOP = "shop";
  // (result, placement name)
  using AdCallback = std::function<void(AdResult result, const std::string& name)>;

  // Reads the shop's display configuration; until playable ads are wired in
  // there is none to read and no playable ad is ever shown.
  void Init() {}
  // Both counters of the shop back to 0.
  void ResetDailyPlayableCount();

  // The interstitial of the shop's close. Until playable ads are wired in it
  // answers AD_FAILED (or the scripted result) on a later frame.
  void PlayShopPlayableItem(AdCallback callback);
  // Today's plays of the place ("playable_daily_count" + place).
  std::int32_t AdPlayableDailyCount(const std::string& place) const;

  // Keeps the remote "ads_display_config" JSON text for the shop placement
  // to read when playable ads are wired in.
  void RefreshConfig(const std::string& configText) { displayConfigText = configText; }
  const std::string& DisplayConfigText() const { return displayConfigText; }

  // Test seam: the answer of the next shop interstitials; how often one was asked for.
  void SetShopResultForTesting(AdResult result) { scriptedResult = result; }
  int ShopRequests() const { return shopRequests; }

 private:
  friend class foundation::BasicSingleton<PlayableAdManager, foundation::GameSingletonFamily>;
  PlayableAdManager() = default;

  std::string displayConfigText;
  AdResult scriptedResult = AdResult::AD_FAILED;
  int shopRequests = 0;
};
