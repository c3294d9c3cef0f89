#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdPlaceName.h"
#include "ads/AdResult.h"
#include "foundation/Singleton.h"

// The rewarded videos of the game. Until the ad networks are wired in no
// video is ever ready: a show fails at once, on a later frame, and a reward
// is never granted. Tests script it: a place made ready, and the answer of
// the shows (success, failure, or a video that never starts and so never
// answers). An answer always comes on a later frame through the main-thread
// queue, never inside ShowVideo, as a network's would.
class VideoAdsManager : public Singleton<VideoAdsManager> {
 public:
  // (result, network, place, placement id)
  using AdCallback =
      std::function<void(AdResult result, int network, const std::string& place, const std::string& placementId)>;
  // The network and placement id a scripted show reports.
  static constexpr int SCRIPTED_NETWORK = 0;
  static constexpr const char* SCRIPTED_PLACEMENT = "stand_in";

  // The place's name as the mediation and analytics know it.
  static std::string PlaceName(AdPlaceName place);

  // Starts the mediation with the configuration text; none or "" reuses the
  // last saved one.
  void StartVideo(const std::optional<std::string>& configuration);
  bool CanShowVideoAd(AdPlaceName place, bool isLogEvent) const;
  void ShowVideo(AdCallback adCallback, AdPlaceName place,
                 std::function<void(const std::string& network, const std::string& placementId)> onVideoPlayEvent);
  // A video ran to its end: the game hears of it through OnWatchedAdAction.
  void VideoDidFinishHandler();
  // Seconds the last video was on screen (0 until one showed).
  double CurrentAdsShowTime() const { return currentAdsShowTime; }

  bool Started() const { return started; }

  // Test seam. A ready place shows; the answer is the scripted result
  // (default AD_FAILED), none meaning the video never starts.
  void SetReadyForTesting(AdPlaceName place, bool ready) { readyPlaces[place] = ready; }
  void SetShowResultForTesting(std::optional<AdResult> result) { scriptedResult = result; }
  void SetShowTimeForTesting(double seconds) { scriptedShowTime = seconds; }
  // Held answers wait until AnswerHeldForTesting posts them (a video still
  // on screen while the test looks at the game).
  void SetHoldAnswersForTesting(bool hold) { holdAnswers = hold; }
  void AnswerHeldForTesting();
  // Every show asked for, in order.
  const std::vector<AdPlaceName>& ShownPlaces() const { return shownPlaces; }

 private:
  friend class foundation::BasicSingleton<VideoAdsManager, foundation::GameSingletonFamily>;
  VideoAdsManager() = default;

  bool started = false;
  std::map<AdPlaceName, bool> readyPlaces;
  std::optional<AdResult> scriptedResult = AdResult::AD_FAILED;
  double scriptedShowTime = 0.0;
  double currentAdsShowTime = 0.0;
  std::vector<AdPlaceName> shownPlaces;
  bool holdAnswers = false;
  std::vector<std::function<void()>> heldAnswers;
};
