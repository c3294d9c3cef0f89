#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/AdPlaceName.h"
#include "ads/AdResult.h"
#include "foundation/Singleton.h"

// The rewarded videos of the game. Until the ad networks are wired in no
// video is ever ready: a show fails at once, on a later frame, and a reward
// is never granted.
class VideoAdsManager : public Singleton<VideoAdsManager> {
 public:
  // (result, network, place, placement id)
  using AdCallback =
      std::function<void(AdResult result, int network, const std::string& place, const std::string& placementId)>;

  // Starts the mediation with the configuration text; none or "" reuses the
  // last saved one.
  void StartVideo(const std::optional<std::string>& configuration);
  bool CanShowVideoAd(AdPlaceName place, bool isLogEvent) const;
  void ShowVideo(AdCallback adCallback, AdPlaceName place,
                 std::function<void(const std::string& network, const std::string& placementId)> onVideoPlayEvent);
  // A video ran to its end: the game hears of it through OnWatchedAdAction.
  void VideoDidFinishHandler();

  bool Started() const { return started; }

 private:
  friend class foundation::BasicSingleton<VideoAdsManager, foundation::GameSingletonFamily>;
  VideoAdsManager() = default;

  bool started = false;
};
