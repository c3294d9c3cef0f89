#pragma once

#include <string>

#include "foundation/Singleton.h"

// The playable ads shown in the plane shop: how often they may play and how
// often they did. The counts are kept in the account-wide save keys of the
// place "shop".
class PlayableAdManager : public Singleton<PlayableAdManager> {
 public:
  // The shop placement's name.
  static constexpr const char* SHOP = "shop";

  // Reads the shop's display configuration; until playable ads are wired in
  // there is none to read and no playable ad is ever shown.
  void Init() {}
  // Both counters of the shop back to 0.
  void ResetDailyPlayableCount();

  // Keeps the remote "ads_display_config" JSON text for the shop placement
  // to read when playable ads are wired in.
  void RefreshConfig(const std::string& configText) { displayConfigText = configText; }
  const std::string& DisplayConfigText() const { return displayConfigText; }

 private:
  friend class foundation::BasicSingleton<PlayableAdManager, foundation::GameSingletonFamily>;
  PlayableAdManager() = default;

  std::string displayConfigText;
};
