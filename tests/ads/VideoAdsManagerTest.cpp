/*
 * Follows a rewarded video from the show to its close through the real manager, with the test
 * playing the network's part. A show keeps the caller's callback and place and asks the mediation
 * to play; the network's start and close reports then finish it, answering the caller and giving
 * the music back, with the watched action only after a reward. One callback is pending at a time.
 * A close sends a new load, which the test must fill before another video can play.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MediationFixture.h"
#include "ads/KvRewardVideoManager.h"
#include "ads/OrvoAdNetworkNames.h"
#include "ads/OrvoVideoAdsHelper.h"
#include "ads/OrvoVideoSavedConfig.h"
#include "ads/VideoAdsManager.h"
#include "board/GameStateManager.h"
#include "engine/routine/MainThread.h"
#include "foundation/GameEnvironment.h"
#include "foundation/save/CommonDataManager.h"
#include "online/EventLogger.h"
#include "online/RemoteDataManager.h"
#include "platform/social/SocialSdk.h"
#include "support/AnalyticsRecords.h"
#include "ui/SoundManager.h"

namespace ads_testing {
namespace {

using platform::SocialSdk;

// The real video manager over the mediation, an admob adapter under the
// test's hand with one id "A", the social SDK and the event facade started.
class VideoAdsManagerTest : public MediationFixture {
 protected:
  VideoAdsManagerTest() {
    SocialSdk::Init([] {}, [](bool) {});
    EventLogger::Init("Group_0");
    // The weight is read when a configuration starts, so it has to be set before StartVideo.
    RemoteDataManager::Instance().QoAdsInternalWeight = 100;
    Videos().StartVideo(kConfig);
  }
  // The editor flag is global and would make later tests succeed without a video.
  ~VideoAdsManagerTest() override { GameEnvironment::SetEditorRun(false); }

  static constexpr const char* kConfig =
      R"({"sdk_config": {"admob": {"app_id": "app"}}, "placement_config": {"global": ["admob#A#100"]}})";

  static VideoAdsManager& Videos() { return VideoAdsManager::Instance(); }
  static KvRewardVideoManager& Mediator() { return KvRewardVideoManager::Instance(); }
  static bool MusicGate() { return SoundManager::Instance().tmpMusic; }

  // A show for the place, its answers written down.
  void Show(AdPlaceName place = AdPlaceName::spin) {
    Videos().ShowVideo(
        [this](AdResult result, OrvoVideoAdType network, const std::string& name, const std::string& id) {
          // An answer reads as result, network, place and id: 1 admob spin A is a success, and a 2
          // in front is a failure.
          answers.push_back(std::to_string(static_cast<int>(result)) + " " + OrvoAdNetworkNames::Of(network) + " " +
                            name + " " + id);
        },
        place, [this](const std::string& network, const std::string& id) { starts.push_back(network + " " + id); });
  }
  // The network starts the video, which runs for the seconds and closes.
  void Close(bool reward, std::int64_t seconds = 0) {
    Mediator().videoWillStart(OrvoVideoAdType::admob, "A", std::nullopt);
    // The clock moves between the start and the close because the show time is measured from one
    // to the other; 31 seconds here give a show time of 31.0.
    clock->AdvanceSeconds(static_cast<double>(seconds));
    Mediator().videoClosedWithReward(OrvoVideoAdType::admob, "A", reward);
  }
  static std::vector<std::string> SocialEvents() {
    std::vector<std::string> names;
    for (const auto& event : SocialSdk::Received().appEvents) names.push_back(event.name);
    return names;
  }
  static int Logged(const std::string& event) {
    int count = 0;
    for (const auto& logged : testing_support::StatisticsEvents()) count += logged.event == event ? 1 : 0;
    return count;
  }

  std::vector<std::string> answers;
  // Filled by the start action, which runs inside the show itself and not at the network's start
  // report.
  std::vector<std::string> starts;
};

TEST_F(VideoAdsManagerTest, ARewardedVideoIsAnsweredOnceWithItsNetworkPlaceAndShowTime) {
  Turk("admob").Fill("A");
  ASSERT_TRUE(Videos().CanShowVideoAd(AdPlaceName::spin, true));
  int watched = 0;
  (void)GameStateManager::Instance().OnWatchedAdAction.Add([&watched] { ++watched; });

  Show(AdPlaceName::spin);
  EXPECT_TRUE(GameStateManager::Instance().IsInAd);
  EXPECT_FALSE(MusicGate()) << "the music is muted for the ad";
  // The network has not reported a start yet, so the action depends on the mediation's pick alone.
  EXPECT_EQ(starts, std::vector<std::string>{"admob A"});
  EXPECT_TRUE(answers.empty()) << "nothing is answered before the video ends";
  Close(true, 31);

  EXPECT_EQ(answers, std::vector<std::string>{"1 admob spin A"});
  EXPECT_EQ(Videos().CurrentAdsShowTime(), 31.0);
  EXPECT_TRUE(MusicGate());
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(CommonDataManager::Instance().WatchVideoTotal(), 1);
  EXPECT_EQ(CommonDataManager::Instance().UserWatchVideoTimes(), 1);
  EXPECT_EQ(Logged("video_impression"), 1);
  // The callback is let go with its answer, so a repeated close report has nobody left to answer.
  EXPECT_FALSE(Videos().HasPendingShow());
}

// The daily count before the video, and whether the social network hears of
// the count it reaches.
struct DailyCase {
  int before;
  bool told;
};

class DailyWatchCount : public VideoAdsManagerTest, public testing::WithParamInterface<DailyCase> {};

TEST_P(DailyWatchCount, IsToldAtFiveAndTheTensUpToFifty) {
  CommonDataManager::Instance().SetUserWatchVideoTimes(GetParam().before);
  Turk("admob").Fill("A");
  // No close follows: the count goes up and the event is sent at the show, whether or not the
  // video is watched to its end.
  Show();
  // The event carries the count that was reached, so 4 before the show gives daily_watch_video_5.
  const std::string event = "daily_watch_video_" + std::to_string(GetParam().before + 1);
  const auto sent = SocialEvents();
  EXPECT_EQ(std::find(sent.begin(), sent.end(), event) != sent.end(), GetParam().told);
}

// The counts reached are 4, 5, 6, 10, 20, 45, 50 and 60. Of these 5, 10, 20 and 50 are told; 45
// shows that later fives are not, and 60 that the tens stop at 50.
INSTANTIATE_TEST_SUITE_P(Counts, DailyWatchCount,
                         testing::Values(DailyCase{3, false}, DailyCase{4, true}, DailyCase{5, false},
                                         DailyCase{9, true}, DailyCase{19, true}, DailyCase{44, false},
                                         DailyCase{49, true}, DailyCase{59, false}));

TEST_F(VideoAdsManagerTest, AShowWhileTheStatusIsStaleCountsNothingAndAnswersNothing) {
  Turk("admob").Fill("A");
  Show();
  Close(true);
  answers.clear();
  starts.clear();
  // The close sent a new load, unanswered: nothing is filled, yet the status
  // still says ready.
  ASSERT_TRUE(Videos().CanShowVideoAd(AdPlaceName::spin, false));
  host.RunFor(6.0);

  // The readiness check lets this show through, but the mediation finds no video. The total and
  // the impressions therefore stay at the 1 that the first show left.
  Show();

  EXPECT_TRUE(starts.empty()) << "no start action without a video";
  EXPECT_EQ(CommonDataManager::Instance().WatchVideoTotal(), 1);
  EXPECT_EQ(Logged("video_impression"), 1);
  EXPECT_TRUE(MusicGate()) << "the mediation's will-play error gives the music back";
  host.Step(3);
  EXPECT_TRUE(answers.empty());
}

TEST_F(VideoAdsManagerTest, WithoutAReadyVideoAShowDoesNothingAtAll) {
  // Nothing was filled and the status says so, which stops the show before the ad mark, the mute
  // and the mediation. A stale status, by contrast, gets as far as the mediation.
  Show();
  host.Step(3);
  EXPECT_FALSE(GameStateManager::Instance().IsInAd);
  EXPECT_TRUE(MusicGate());
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(journal.With("admob play").size(), 0u);
}

TEST_F(VideoAdsManagerTest, AVideoClosedEarlyAnswersFailedOnceAndKeepsTheLastShowTime) {
  Turk("admob").Fill("A");
  Show();
  Close(true, 12);
  // The first video is used up, so the second show needs a fill of its own.
  Turk("admob").Fill("A");
  answers.clear();
  int watched = 0;
  (void)GameStateManager::Instance().OnWatchedAdAction.Add([&watched] { ++watched; });

  Show(AdPlaceName::offline);
  // This video ran for 3 seconds without a reward. The show time is taken from rewarded videos, so
  // it keeps the 12 seconds of the one before.
  Close(false, 3);
  // A second close report for the same video finds the callback already gone, which is why there
  // is one answer and not two.
  Mediator().videoClosedWithReward(OrvoVideoAdType::admob, "A", false);

  EXPECT_EQ(answers, std::vector<std::string>{"2 admob offline A"});
  EXPECT_EQ(Videos().CurrentAdsShowTime(), 12.0);
  EXPECT_EQ(watched, 0);
  EXPECT_TRUE(MusicGate());
}

TEST_F(VideoAdsManagerTest, ARewardedFinishWithNoCallbackLeftStillCountsTheWatchedVideo) {
  Turk("admob").Fill("A");
  // Both callbacks are null, and the show must go ahead all the same.
  Videos().ShowVideo(nullptr, AdPlaceName::free_bonus, nullptr);
  int watched = 0;
  (void)GameStateManager::Instance().OnWatchedAdAction.Add([&watched] { ++watched; });
  const int viewsBefore = CommonDataManager::Instance().AdViewNumber();

  Close(true, 20);

  // The watched action and the analytics do not depend on a caller, while the show time does: the
  // 20 seconds are not recorded.
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(CommonDataManager::Instance().AdViewNumber(), viewsBefore + 1) << "the finish analytics went out";
  EXPECT_EQ(Videos().CurrentAdsShowTime(), 0.0) << "no caller, no show time";
  EXPECT_FALSE(Videos().HasPendingShow());
}

TEST_F(VideoAdsManagerTest, ASecondShowTakesOverTheCallback) {
  Turk("admob").Fill("A");
  Videos().ShowVideo([this](AdResult, OrvoVideoAdType, const std::string&, const std::string&) {
    answers.push_back("first");
  }, AdPlaceName::spin, nullptr);
  host.RunFor(1.0);
  // The callback and the place are replaced before the mediation refuses. The close of the first
  // video is thus answered to the second caller under airdrop, and the first caller hears nothing.
  Show(AdPlaceName::airdrop);  // refused by the mediation: a video is playing
  Close(true);

  EXPECT_EQ(answers, std::vector<std::string>{"1 admob airdrop A"});
}

TEST_F(VideoAdsManagerTest, AnEditorRunSucceedsBeforeTheShowReturns) {
  GameEnvironment::SetEditorRun(true);
  EXPECT_TRUE(Videos().CanShowVideoAd(AdPlaceName::speed_up, false)) << "always ready";
  Show(AdPlaceName::speed_up);
  // No adapter takes part, so the network reads as count and the id is a fixed text. The answer is
  // there as soon as the show returns, without a fill or a frame.
  EXPECT_EQ(answers, std::vector<std::string>{"1 count speed_up editor_test_placement_id"});
  EXPECT_EQ(Videos().CurrentAdsShowTime(), 0.0);
  EXPECT_EQ(journal.With("admob play").size(), 0u);
}

TEST_F(VideoAdsManagerTest, AConfigurationOfTheWrongShapeStartsWithTheSavedOne) {
  // The fixture's own start has put a configuration in force and saved it, which gives the bad
  // texts something to fall back on.
  const auto saved = OrvoVideoAdsHelper::Instance().ConfigModel();
  ASSERT_TRUE(saved.has_value());
  // An array as the root, a number in place of the placement lists, and text that is not JSON must
  // all end with the same model as before.
  for (const char* text : {"[1, 2]", R"({"placement_config": 5})", "not json"}) {
    Videos().StartVideo(std::string(text));
    ASSERT_TRUE(OrvoVideoAdsHelper::Instance().ConfigModel().has_value()) << text;
    EXPECT_EQ(*OrvoVideoAdsHelper::Instance().ConfigModel(), *saved) << text;
  }
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "does not read")) << "each is logged";
}

TEST_F(VideoAdsManagerTest, TheServersConfigurationStartsWithTheRemoteSamplingShare) {
  // A share of 40 differs from the fixture's 100, so finding 40 proves that this start read the
  // weight again.
  RemoteDataManager::Instance().QoAdsInternalWeight = 40;
  Videos().StartVideo(std::string(kConfig));
  ASSERT_TRUE(OrvoVideoAdsHelper::Instance().ConfigModel().has_value());
  EXPECT_EQ(OrvoVideoAdsHelper::Instance().ConfigModel()->internalEventPercentage, 40);
  ASSERT_TRUE(OrvoVideoSavedConfig::Load().has_value()) << "and is saved for a start without the server";
}

}  // namespace
}  // namespace ads_testing
