/*
 * Puts a scripted network under the real rewarded-video mediation. Fill turns requested loads into
 * ready videos, and a play uses one up and prepares its ending from the settings the test has
 * made. Endings pass through Answer, which either queues them on the main thread dispatcher or
 * keeps them until ReleaseHeld. The public class only forwards to the network it shares with the
 * builder registry, so settings take effect on the next play.
 */
#include "support/ScriptedVideoAds.h"

#include <gtest/gtest.h>

#include <set>

#include "ads/KvRewardVideoManager.h"
#include "ads/MediationBuilders.h"
#include "ads/OrvoAdTurk.h"
#include "ads/OrvoAdTurkBuilder.h"
#include "ads/OrvoAdsMainThreadDispatcher.h"
#include "ads/OrvoVideoAdsHelper.h"
#include "ads/VideoAdsManager.h"
#include "engine/time/DeviceClock.h"

namespace testing_support {

namespace {

// Callbacks identify the network by this value and the configuration by kNetwork, so the two must
// name the same network.
constexpr OrvoVideoAdType kPlatform = OrvoVideoAdType::vungle;

// One network, one id, shows enough for any test.
std::string Configuration() {
  return std::string(R"({"management_config": {"platform_cache_count": 1, "cap_reset_interval": 86400},)") +
         R"("sdk_config": {")" + ScriptedVideoAds::kNetwork +
         R"(": {"app_id": "scripted", "max_concurrent_placement_number": 1}},)" +
         R"("placement_config": {"global": [")" + ScriptedVideoAds::kNetwork + "#" + ScriptedVideoAds::kPlacementId +
         R"(#1000"]}})";
}

}  // namespace

// The adapter at the bottom of the mediation. Its fields are the script: the test side writes them
// directly, and PlayVideo reads them when a play begins.
class ScriptedVideoNetwork : public OrvoAdTurk {
 public:
  std::string Platform() const override { return ScriptedVideoAds::kNetwork; }
  void InitVideo(const OrvoVideoInitializationSDK&, const std::vector<std::string>&) override {}
  // A placement can be loaded again only after its video was played, since it stays in one of the
  // two sets until then.
  bool CanExplicitLoadVideo(const std::string& placement) override {
    return !loading.contains(placement) && !filled.contains(placement);
  }
  void LoadVideo(const std::string& placement) override {
    loading.insert(placement);
    VideoDelegate()->videoDidRequest(kPlatform, placement);
  }
  bool CanPlayVideo(const std::string& placement) override { return filled.contains(placement); }
  void PlayVideo(const std::string& placement) override {
    ++plays;
    filled.erase(placement);
    // A start error wins over the `rewarded` setting and is used up by this play. It reports only
    // videoWillStart with the error: no impression, no close and no passing of time.
    if (startError) {
      const std::string error = *std::exchange(startError, std::nullopt);
      Answer([placement, error] { KvRewardVideoManager::Instance().videoWillStart(kPlatform, placement, error); });
      return;
    }
    // With no ending set, the play is counted and the fill is gone, but the mediator hears nothing
    // more of it.
    if (!rewarded) return;
    // The settings are copied at the start of the play, so changing them while the ending is held
    // or queued affects later videos only.
    const bool reward = *rewarded;
    const std::int64_t seconds = videoSeconds;
    Answer([placement, reward, seconds] {
      auto& mediator = KvRewardVideoManager::Instance();
      mediator.videoWillStart(kPlatform, placement, std::nullopt);
      mediator.videoDidImpression(kPlatform, placement);
      // Time passes between the impression and the close, so code that compares the clock across
      // the video sees its length. With 30 seconds set, the close comes 30 seconds after the
      // start. A clock that isn't the fake one is left alone.
      if (auto* fake = dynamic_cast<engine::FakeDeviceClock*>(&engine::DeviceClock::Current())) {
        fake->AdvanceSeconds(static_cast<double>(seconds));
      }
      mediator.videoClosedWithReward(kPlatform, placement, reward);
    });
  }

  void Fill() {
    if (loading.empty()) KvRewardVideoManager::Instance().StartRequest();
    // Emptied before the callbacks run: a load requested from videoLoaded is then a new one, left
    // for the next Fill.
    const std::set<std::string> answered = std::exchange(loading, {});
    for (const std::string& placement : answered) {
      filled.insert(placement);
      KvRewardVideoManager::Instance().videoLoaded(kPlatform, placement);
    }
  }
  // Looks at `hold` when the play is made, so an ending already queued on the dispatcher is not
  // pulled back by a later HoldAnswers(true).
  void Answer(std::function<void()> ending) {
    if (hold) {
      held.push_back(std::move(ending));
    } else {
      OrvoAdsMainThreadDispatcher::Enqueue(std::move(ending));
    }
  }

  std::set<std::string> loading;
  std::set<std::string> filled;
  // Three states: true and false close the video with or without the reward, and none leaves it
  // without an ending.
  std::optional<bool> rewarded = true;
  std::optional<std::string> startError;
  std::int64_t videoSeconds = 0;
  bool hold = false;
  std::vector<std::function<void()>> held;
  int plays = 0;
};

ScriptedVideoAds::ScriptedVideoAds() : network(std::make_shared<ScriptedVideoNetwork>()) {
  // Builders first, then the network, then the configuration that uses it. The expectation below
  // catches a video manager that was created too early to find the builders.
  RegisterMediationBuilders();
  OrvoAdTurkBuilder::Instance().Register(kNetwork, network);
  VideoAdsManager& videos = VideoAdsManager::Instance();
  EXPECT_TRUE(OrvoVideoAdsHelper::Instance().HasManager())
      << "the video manager was made before the mediation's builders were registered";
  videos.StartVideo(Configuration());
}

ScriptedVideoAds::~ScriptedVideoAds() = default;

// Checks the mediator's own status, so a fill it ignored fails here rather than later in the test.
void ScriptedVideoAds::Fill() {
  network->Fill();
  EXPECT_TRUE(KvRewardVideoManager::Instance().Status() == KvRewardVideoStatus::Ready)
      << "the mediation did not take the fill";
}

void ScriptedVideoAds::AnswerPlays(std::optional<bool> rewarded) { network->rewarded = rewarded; }

// Turning this off doesn't send endings already held; they wait for ReleaseHeld.
void ScriptedVideoAds::HoldAnswers(bool hold) { network->hold = hold; }

void ScriptedVideoAds::ReleaseHeld() {
  // Sends the endings in the order of their plays. They go straight to the dispatcher, past
  // `hold`, so they run even while holding stays on for later plays.
  for (auto& ending : std::exchange(network->held, {})) OrvoAdsMainThreadDispatcher::Enqueue(std::move(ending));
}

void ScriptedVideoAds::SetVideoSeconds(std::int64_t seconds) { network->videoSeconds = seconds; }

void ScriptedVideoAds::FailNextStart(const std::string& error) { network->startError = error; }

int ScriptedVideoAds::Plays() const { return network->plays; }

}  // namespace testing_support
