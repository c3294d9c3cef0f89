#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "ads/OrvoVideoAdType.h"
#include "ads/WzInterstitialAdPlatform.h"

class OrvoAdTurk;

// One ad network as the game knows it, written once: its numbers on both
// mediation sides, the names it goes by and how its adapter is made.
struct AdNetworkRow {
  OrvoVideoAdType video;
  WzInterstitialAdPlatform interstitial;
  // The enumerator's name: the adapter registry's key and the network's
  // name in the game's own configuration rows.
  const char* name;
  // The network's name in analytics (QoEventAdPlatformEnum).
  const char* analyticsName;
  // What the simulated ad screen calls it; null for a network whose SDK the
  // game does not ship (no simulated network either).
  const char* displayName;
  // Its block and row name in the ads configuration files ("facebook" for
  // fb_an, "bytedance" for bytedance_union).
  const char* configField;
  // The interstitial configuration has a settings block for it.
  bool interstitialSettings;
  // Makes its adapter; null for a network without one.
  std::shared_ptr<OrvoAdTurk> (*makeAdapter)();

  bool ShipsSdk() const { return displayName != nullptr; }
};

// The ad networks, in the order their adapters are registered and set up.
// `count` of the two enumerations is no network and has no row.
class AdNetworkTable {
 public:
  static std::span<const AdNetworkRow> All();
  // Null for `count` (or a value outside the enumeration).
  static const AdNetworkRow* Of(OrvoVideoAdType network);
  static const AdNetworkRow* Of(WzInterstitialAdPlatform network);
  // The row whose `name` is exactly that (letter case included).
  static const AdNetworkRow* Named(std::string_view name);
  // The row whose `configField` is exactly that.
  static const AdNetworkRow* WithConfigField(std::string_view field);
};
