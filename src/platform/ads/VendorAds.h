#pragma once

#include <functional>
#include <string>

#include "engine/core/Delegate.h"

namespace platform {

// The simulated SDK of the engine vendor's own ad network (rewarded video
// only), in its own words: metadata, a game id, placement content that
// becomes ready by itself (every placement the SDK knows, at
// initialisation and again after each show) and shows with a start and a
// finish callback. Events come on the SDK's thread. Calls are made on the
// main thread.
class VendorAds {
 public:
  static constexpr const char* kNetwork = "vendorads";

  enum class PlacementContentState { NOT_AVAILABLE, READY, NO_FILL, WAITING };
  enum class ShowResult { Finished, Skipped, Failed };
  enum class ContentKind { ShowAd, Promo };

  static bool IsSupported();
  static void SetMetaData(const std::string& category, const std::string& key, const std::string& value);
  static void Initialize(const std::string& gameId, bool testMode);
  static bool IsReady(const std::string& placementId);
  static ContentKind GetPlacementContentKind(const std::string& placementId);
  static void Show(const std::string& placementId, std::function<void()> onStart,
                   std::function<void(ShowResult result)> onFinish);
  static const char* StateName(PlacementContentState state);

  static engine::Delegate<void(const std::string& placementId, PlacementContentState state)>& OnPlacementContentReady();
  static engine::Delegate<void(const std::string& placementId, PlacementContentState previous,
                               PlacementContentState state)>&
  OnPlacementContentStateChange();

  // Tests: the kind of content a placement holds (a show ad by default).
  static void SetContentKind(const std::string& placementId, ContentKind kind);
};

}  // namespace platform
