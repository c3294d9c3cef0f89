#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class ScriptedVideoNetwork;

// Rewarded videos for game-level tests, real from VideoAdsManager through the
// facade and the mediator down to an adapter: only the network at the bottom
// is scripted. It loads when the mediation asks and fills when the test says
// so; a video it is asked to play ends as scripted, on the next frame (the
// way a network's callbacks reach the main thread), or never.
//
// Make it after the game has booted (the mediation's builders are then
// registered) or in a test that boots nothing; it starts the mediation with
// its own one-network configuration.
class ScriptedVideoAds {
 public:
  static constexpr const char* kNetwork = "vungle";
  static constexpr const char* kPlacementId = "scripted_video";

  ScriptedVideoAds();
  ~ScriptedVideoAds();
  ScriptedVideoAds(const ScriptedVideoAds&) = delete;
  ScriptedVideoAds& operator=(const ScriptedVideoAds&) = delete;

  // The network answers the load the mediation has asked for: a video is
  // ready from now on.
  void Fill();
  // How the next videos end: with their reward (true), closed without it
  // (false) or never (none, a video still on screen). Default: rewarded.
  void AnswerPlays(std::optional<bool> rewarded);
  // Holds the endings back until ReleaseHeld (the game looked at while the
  // video is on screen).
  void HoldAnswers(bool hold);
  void ReleaseHeld();
  // Seconds of the device clock each video lasts before its ending.
  void SetVideoSeconds(std::int64_t seconds);
  // The network fails to start the next video (a will-play error).
  void FailNextStart(const std::string& error = "not playable");

  // Videos the network was asked to play.
  int Plays() const;

 private:
  std::shared_ptr<ScriptedVideoNetwork> network;
};

}  // namespace testing_support
