#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ads/AdPlaceName.h"
#include "ads/AdResult.h"
#include "ads/OrvoVideoAdType.h"
#include "foundation/Singleton.h"

// The game's one door to rewarded videos. It starts the mediation with the
// remote configuration (or the saved one after a failed sign-in), tells a
// place whether a video is ready, shows one and turns the mediation's finish
// report into one answer for the feature that asked: AD_SUCCESS only when
// the video ended with its reward. Around each video it mutes and restores
// the music, marks the app as being in an ad, counts the videos watched and
// sends the impression and finish analytics.
//
// One show is pending at a time: a new ShowVideo takes over the callback of
// an earlier one that has not been answered yet, so only the latest caller
// hears the result. A show that finds no ready video answers nothing.
class VideoAdsManager : public Singleton<VideoAdsManager> {
 public:
  // (result, network, place, placement id)
  using AdCallback = std::function<void(AdResult result, OrvoVideoAdType network, const std::string& place,
                                        const std::string& placementId)>;
  // Told once, when the video is asked to play: (network name, placement id).
  using VideoPlayEvent = std::function<void(const std::string& network, const std::string& placementId)>;

  // What an editor run's instant success reports.
  static constexpr const char* kEditorPlacementId = "editor_test_placement_id";

  // The place's name as the mediation and analytics know it.
  static std::string PlaceName(AdPlaceName place);

  // Starts the mediation with the server's video configuration text; none or
  // "" starts it with the copy saved by the last start. A text that is not
  // such a configuration is logged and treated as none, so the sign-in that
  // passes it goes on.
  void StartVideo(const std::optional<std::string>& adsConfigStr);
  bool CanShowVideoAd(AdPlaceName place, bool isLogEvent) const;
  void ShowVideo(AdCallback adCallback, AdPlaceName place, VideoPlayEvent onVideoPlayEvent);

  // The mediation's reports. An error means the video did not start: the
  // music comes back, the ad mark goes, the caller hears nothing.
  void VideoWillPlayHandler(OrvoVideoAdType platform, const std::string& placementId,
                            const std::optional<std::string>& errorMsg);
  void VideoDidFinishHandler(OrvoVideoAdType platform, const std::string& placementId, bool hasReward);

  // Whole seconds from the show request to the rewarded finish of the last
  // answered video; unchanged by a finish without reward.
  double CurrentAdsShowTime() const { return currentAdsShowTime; }
  // Whether a show waits for its finish report.
  bool HasPendingShow() const { return curShowingVideoPlace.has_value(); }

 private:
  friend class foundation::BasicSingleton<VideoAdsManager, foundation::GameSingletonFamily>;
  VideoAdsManager();

  void InitVideoBuilder();
  void LogEvent(AdPlaceName place, const VideoPlayEvent& onVideoPlayEvent);
  void LogFinishEvent(OrvoVideoAdType platform, const std::string& placementId);

  std::optional<std::string> curShowingVideoPlace;
  AdCallback rewardVideoCallback;
  std::int64_t beginTime = 0;
  double currentAdsShowTime = 0.0;
};
