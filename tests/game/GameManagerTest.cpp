/*
 * Drives GameManager through whole starts and checks what they leave behind: saved values, sent
 * events, open windows, ad SDK calls and journal entries. A test seeds the saved data, calls Boot,
 * steps the host through frames and then answers or fails the scripted sign-in; seeds that steer
 * start-up must be in place before Boot. The saved first-install version decides the quest
 * generation and the numerical flags. The outcome of the sign-in then decides which ad
 * configuration is used and whether launch and periodic reports are sent.
 */
#include <gtest/gtest.h>

#include <regex>

#include "support/StartupFixture.h"
#include "support/TestNames.h"
#include "ads/OrvoInterstitialHelper.h"
#include "ads/OrvoVideoAdsHelper.h"
#include "ads/OrvoVideoSavedConfig.h"
#include "ads/VideoAdsManager.h"
#include "support/ScriptedVideoAds.h"
#include "game/GameManager.h"
#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "foundation/save/CommonDataManager.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "online/DeviceCommonInfoEditor.h"
#include "online/EventLogger.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"
#include "platform/ads/IronSourceAgent.h"
#include "platform/ads/VungleAgent.h"
#include "platform/analytics/StatisticsSdk.h"
#include "quests/MSTaskManager.h"
#include "quests/TaskManager.h"
#include "ui/GameUIUtils.h"
#include "ui/WindowID.h"

namespace {

using testing_support::StartupFixture;
using Varkel::WindowID;

class GameManagerTest : public StartupFixture {
 protected:
  CommonDataManager& saved = CommonDataManager::Instance();
  GameStateManager& state = GameStateManager::Instance();

  // The first-install version as older builds stored it: under the same
  // key, in its per-scene form.
  void SaveOlderBuildsVersion(const std::string& version) {
    saved.SaveValue(CustomPlayerPrefs::VERSION_CODE, version, false, true);
  }
  // What the last start with the server's answer left for the next start.
  static void SaveAnEarlierVideoConfiguration() {
    // One global placement with a single admob id is enough, as the tests just check that a
    // configuration is present. It gives the offline path something to load when the sign-in
    // fails.
    OrvoVideoInitializationModel model;
    model.placementModels = std::vector<OrvoVideoPlacementModel>{{"global", {{OrvoVideoAdType::admob, "v1", 3}}}};
    OrvoVideoSavedConfig::Save(model);
  }
  // Writes an event as its name, with the origin in brackets if there is one, such as
  // "app_launch(background)". One vector comparison then checks order, number and origin together.
  std::vector<std::string> SentEvents() const {
    std::vector<std::string> events;
    for (const auto& sent : behaviour.All()) {
      events.push_back(sent.event_name + (sent.from.empty() ? "" : "(" + sent.from + ")"));
    }
    return events;
  }
};

TEST_F(GameManagerTest, AFirstInstallOf1_12_0TakesTheMedalSystemAndTheNewMembershipRule) {
  // Read before Boot and cut to whole seconds, the unit of FirstEnterTime: 1999 ms would count as
  // 1.
  const std::int64_t startSeconds = clock->UtcMillis() / 1000;
  Boot("1.12.0");

  EXPECT_EQ(saved.VersionCode(), "1.12.0");
  EXPECT_TRUE(state.UseNewQuestAndUpgradeVersion());
  EXPECT_TRUE(saved.UseNewMembershipRule());
  EXPECT_FALSE(saved.AbTestNewNumericalValue176());
  EXPECT_FALSE(saved.AbTestNewNumericalValue177());
  EXPECT_FALSE(saved.FirstEnter());
  EXPECT_EQ(saved.FirstEnterTime(), startSeconds);
  EXPECT_EQ(LoggedCount("new_lose_funnel"), 1);
  EXPECT_EQ(LoggedCount("newest_lose_funnel"), 1);
  // regex_match must cover the whole id: the prefix, some digits, an underscore and exactly eight
  // lower-case letters or digits.
  EXPECT_TRUE(std::regex_match(saved.CustomerUserID(), std::regex("skyport_merge_[0-9]+_[0-9a-z]{8}")))
      << saved.CustomerUserID();
  EXPECT_NE(MSTaskManager::Instance().achieveTaskController, nullptr) << "the medal-system tasks started";
  EXPECT_FALSE(TaskManager::Instance().Started());
}

TEST_F(GameManagerTest, TheGameRunsAs1_12_0SoAFreshInstallTakesTheNewGeneration) {
  EXPECT_EQ(engine::Application::Version(), "1.12.0");
  Boot();

  EXPECT_EQ(saved.VersionCode(), "1.12.0");
  EXPECT_TRUE(state.UseNewQuestAndUpgradeVersion());
  EXPECT_TRUE(saved.UseNewMembershipRule());
  EXPECT_NE(MSTaskManager::Instance().achieveTaskController, nullptr);
}

// Stores of the builds before 1.12.0 (whose own version was "0.1.0") stay on
// the older generation of quests, upgrades and membership.
TEST_F(GameManagerTest, AStoreFirstInstalledByAnOlderBuildKeepsItsVersionAndGeneration) {
  // A stored version together with a cleared FirstEnter makes this an existing player, whose
  // version must survive a start under the newer one.
  saved.SetVersionCode("0.1.0");
  saved.SetFirstEnter(false);
  Boot();

  EXPECT_EQ(saved.VersionCode(), "0.1.0");
  EXPECT_FALSE(state.UseNewQuestAndUpgradeVersion());
  // A fresh install of the same 0.1.0 does get this rule in FirstInstallVersions, so it depends on
  // the install being new and not on the version number.
  EXPECT_FALSE(saved.UseNewMembershipRule());
  EXPECT_EQ(MSTaskManager::Instance().achieveTaskController, nullptr);
}

TEST_F(GameManagerTest, TheStartUpStepsRunInTheirOrder) {
  Boot();

  EXPECT_TRUE(engine::Application::KeepScreenAwake());
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  // The group is drawn at start-up, so the test checks its range and then builds the expected
  // channel from it: group 2 gives "Group_2".
  const int group = saved.UserGroup();
  EXPECT_GE(group, 0);
  EXPECT_LE(group, 3);
  EXPECT_GE(saved.QoEventPercentNum(), 0) << "the sampling bucket is drawn with the group";
  // Fatal, because calling back() on an empty list would be undefined.
  ASSERT_FALSE(platform::StatisticsSdk::Starts().empty());
  EXPECT_EQ(platform::StatisticsSdk::Starts().back().channel, "Group_" + std::to_string(group));
  EXPECT_EQ(signIn.userIds, std::vector<std::string>{""}) << "a first start signs in without a user id";
  EXPECT_NE(InstanceManager::Instance().CSVModelManager(), nullptr);
  EXPECT_TRUE(journal.empty()) << "the scene data follows 0.3 s later";

  // 0.35 s rather than 0.3 s leaves room for frames that do not land exactly on the delay.
  host.RunFor(0.35);
  EXPECT_EQ(journal, std::vector<std::string>{"CMD_ON_SCENE_DATA_LOADED"});
}

TEST_F(GameManagerTest, TheSecondStartKeepsEverythingOfTheFirst) {
  Boot("1.12.0");
  const std::string customer = saved.CustomerUserID();
  const std::int64_t firstEnter = saved.FirstEnterTime();
  // The hour makes a rewritten first-enter time differ from the kept one; with the clock standing
  // still, the comparison below would prove nothing.
  clock->AdvanceSeconds(3600);

  GameManager second;  // as the next process's manager would run its data step
  second.InitUserData();

  EXPECT_EQ(saved.CustomerUserID(), customer);
  EXPECT_EQ(saved.FirstEnterTime(), firstEnter);
  // Still 1 after both runs: the first start logged it and the second must not count the player as
  // new.
  EXPECT_EQ(LoggedCount("new_lose_funnel"), 1);
}

TEST_F(GameManagerTest, AnUpgradeFromABuildThatStoredTheVersionPerSceneTakesThatVersion) {
  // Two versions are stored, 1.9.0 in the present form and 1.7.6 in the per-scene form. The
  // per-scene one wins over both 1.9.0 and the running 1.13.0, and the 176 flag follows from it.
  saved.SetVersionCode("1.9.0");
  SaveOlderBuildsVersion("1.7.6");
  saved.SetFirstEnter(false);
  Boot("1.13.0");

  EXPECT_EQ(saved.VersionCode(), "1.7.6");
  EXPECT_TRUE(saved.AbTestNewNumericalValue176());
  EXPECT_FALSE(saved.AbTestNewNumericalValue177());
  EXPECT_FALSE(state.UseNewQuestAndUpgradeVersion());
  EXPECT_FALSE(saved.UseNewMembershipRule());
  EXPECT_EQ(LoggedCount("new_lose_funnel"), 0) << "no new user";
}

TEST_F(GameManagerTest, AnEarlierInstallKeepsItsVersionAndGetsNoNewMembershipRule) {
  // FirstEnter is left alone here, so the stored version by itself marks the install as an earlier
  // one. The quest generation follows that 1.12.0, while the membership rule is kept for new
  // installs, so the two differ.
  saved.SetVersionCode("1.12.0");
  Boot("1.13.0");

  EXPECT_EQ(saved.VersionCode(), "1.12.0");
  EXPECT_TRUE(state.UseNewQuestAndUpgradeVersion());
  EXPECT_FALSE(saved.UseNewMembershipRule());
}

// firstInstall goes to Boot with no version saved beforehand, so it is both the running version
// and the one recorded as first installed.
struct VersionCase {
  const char* firstInstall;
  bool flag176, flag177, medalSystem;
};

class FirstInstallVersions : public GameManagerTest, public testing::WithParamInterface<VersionCase> {};

TEST_P(FirstInstallVersions, SetOnlyTheirOwnFlag) {
  const VersionCase& c = GetParam();
  Boot(c.firstInstall);

  EXPECT_EQ(saved.AbTestNewNumericalValue176(), c.flag176);
  EXPECT_EQ(saved.AbTestNewNumericalValue177(), c.flag177);
  EXPECT_EQ(state.UseNewQuestAndUpgradeVersion(), c.medalSystem);
  EXPECT_TRUE(saved.UseNewMembershipRule());
}

// "1.12" behaves like "1.12.0", so a missing last part counts as zero. 1.12.1 sets no flag, which
// shows that the versions are matched for equality and not as a minimum. No row expects two flags
// at once.
INSTANTIATE_TEST_SUITE_P(Versions, FirstInstallVersions,
                         testing::Values(VersionCase{"1.7.6", true, false, false},
                                         VersionCase{"1.7.7", false, true, false},
                                         VersionCase{"1.12.0", false, false, true},
                                         VersionCase{"1.12", false, false, true},
                                         VersionCase{"1.12.1", false, false, false},
                                         VersionCase{"0.1.0", false, false, false}),
                         [](const testing::TestParamInfo<VersionCase>& param) {
                           // GoogleTest allows letters, digits and underscores in a parameter
                           // name, so the dots of a version cannot be used as they are.
                           return testing_support::TestNameOf(param.param.firstInstall);
                         });

TEST_F(GameManagerTest, ABrokenSavedVersionSetsNoFlagAndTheGameStillStarts) {
  // The empty middle part makes this text unreadable as a version. Start-up must log that, leave
  // the stored text as it is and still go on to build the board.
  saved.SetVersionCode("1..2");
  Boot("1.12.0");

  EXPECT_TRUE(log.Contains(engine::LogType::Error, "is no version number"));
  EXPECT_FALSE(state.UseNewQuestAndUpgradeVersion());
  EXPECT_EQ(saved.VersionCode(), "1..2");
  EXPECT_NE(InstanceManager::Instance().CurrentContainer(), nullptr);
}

TEST_F(GameManagerTest, LockedLegacyQuestsStartOnceAtTheFirstMaxLevelChangeThatUnlocksThem) {
  Boot("1.11.0");
  EXPECT_FALSE(TaskManager::Instance().Started());

  // The saved level and the announced one move together, so the test holds whichever of them the
  // listener reads. 7 is one short of the unlocking level and 8 reaches it.
  saved.SetMaxPlaneLevelInMainScene(7);
  state.OnMaxPlaneLevelChangedAction.Invoke(7);
  EXPECT_FALSE(TaskManager::Instance().Started());

  saved.SetMaxPlaneLevelInMainScene(8);
  state.OnMaxPlaneLevelChangedAction.Invoke(8);
  EXPECT_TRUE(TaskManager::Instance().Started());
}

TEST_F(GameManagerTest, UnlockedLegacyQuestsStartAtOnce) {
  saved.SetVersionCode("1.11.0");
  // The levels are in place before Boot, so start-up itself finds the quests unlocked and no level
  // change has to be announced.
  saved.SetMaxPlaneLevelInMainScene(8);
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(8);
  Boot("1.11.0");

  EXPECT_TRUE(TaskManager::Instance().Started());
}

TEST_F(GameManagerTest, TheFirstFrameOpensTheMainWindowAndEveryFramePumpsThePopUpQueue) {
  Boot();
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_MainView));

  host.Step();
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_SplashView));
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_MainView));

  // The window is closed and then queued, to show that the queue brings it back. Queueing alone
  // must not open it; that happens in the next frame.
  GameUIUtils::OnCloseWindow(WindowID::WindowID_MainView);
  GameUIUtils::EnterWindowQuene(WindowID::WindowID_MainView, nullptr);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_MainView));
  host.Step();
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_MainView)) << "the queued head is shown the next frame";
}

TEST_F(GameManagerTest, ASuccessfulSignInAppliesTheAnswerStartsTheAdsAndAnnouncesIt) {
  Boot();
  host.Step();

  // A placement entry is split at the # signs, and its middle part becomes the placementId:
  // "admob#v1#3" gives "v1".
  signIn.Succeed(R"({"remote_config": {"video_config": {"placement_config": {"global": ["admob#v1#3"]}},
      "interstitial_ads_config": {"placement_config": {"global": ["admob#i1#3"]}}},
      "user": {"user_id": "u_42", "country_code": "DE"}})");

  EXPECT_EQ(saved.UserID(), "u_42");
  // The remote configuration is announced before the end of the sign-up, and this order is part of
  // the check. The scene data entry is absent because one frame does not reach its 0.3 s delay.
  EXPECT_EQ(journal, (std::vector<std::string>{"CMD_REMOTE_CONFIG_CALLBACK", "CMD_SIGNUP_FINISH"}));
  EXPECT_EQ(SentCount("app_launch"), 1);
  EXPECT_EQ(SentCount("game_state_applaunch"), 1);
  EXPECT_EQ(SentEvents().back(), "game_state_applaunch(origin)");
  // "[{" opens an array that holds at least one object, whereas an empty array would begin with
  // "[]".
  EXPECT_EQ(behaviour.Last().arpon_status.substr(0, 2), "[{") << "the launch report carries the apron";
  const auto& video = OrvoVideoAdsHelper::Instance().ConfigModel();
  // Fatal, since the next line reads through the optional.
  ASSERT_TRUE(video.has_value()) << "the videos start with the answer's configuration";
  EXPECT_EQ(video->placementModels->at(0).placementIdModels.at(0).placementId, "v1");
  EXPECT_TRUE(OrvoInterstitialHelper::Instance().ConfigModel().has_value());
}

TEST_F(GameManagerTest, TheApronReportComesEvery300SecondsAfterASuccessfulSignIn) {
  Boot();
  host.Step();
  // An empty user object still counts as a successful sign-in and is enough to start the timer.
  signIn.Succeed(R"({"user": {}})");

  // 299 s falls short of the interval, 1.1 s more makes 300.1 s and brings the first report, and
  // another 300 s brings the second.
  host.RunFor(299.0);
  EXPECT_EQ(SentCount("game_state_report"), 0);
  host.RunFor(1.1);
  EXPECT_EQ(SentCount("game_state_report"), 1);
  host.RunFor(300.0);
  EXPECT_EQ(SentCount("game_state_report"), 2);
}

TEST_F(GameManagerTest, ASignInAnsweredBeforeTheFirstFrameWorksTheSame) {
  // With answerAtOnce the sign-in completes inside Boot, so its callbacks run before the first
  // frame has opened the main window. The journal is therefore already filled when Boot returns.
  signIn.answerAtOnce = R"({"user": {"user_id": "early"}})";
  Boot();
  EXPECT_EQ(journal, (std::vector<std::string>{"CMD_REMOTE_CONFIG_CALLBACK", "CMD_SIGNUP_FINISH"}));

  host.Step();
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_MainView));
  host.RunFor(300.5);
  EXPECT_EQ(SentCount("game_state_report"), 1);
}

TEST_F(GameManagerTest, AFailedSignInStartsTheVideosOfflineAndAnnouncesNothing) {
  SaveAnEarlierVideoConfiguration();
  Boot();
  host.Step();

  signIn.Fail();
  // 301 s goes past the 300 s report interval, so the zero count below means that the timer did
  // not start, not that it was still waiting.
  host.RunFor(301.0);

  EXPECT_TRUE(OrvoVideoAdsHelper::Instance().ConfigModel().has_value()) << "the saved configuration starts";
  EXPECT_FALSE(OrvoInterstitialHelper::Instance().ConfigModel().has_value());
  // The scene data entry does not depend on the sign-in and may be present; the two sign-in
  // commands must be missing.
  EXPECT_TRUE(journal.empty() || journal == std::vector<std::string>{"CMD_ON_SCENE_DATA_LOADED"});
  EXPECT_EQ(SentCount("app_launch"), 0);
  EXPECT_EQ(SentCount("game_state_report"), 0);
  EXPECT_EQ(saved.UserID(), "");
}

TEST_F(GameManagerTest, TheBackendsSignInFailureReachesTheGameManager) {
  // The real client over a transport where the backend answers 503.
  GameManager::SetLoginClient(nullptr);
  auto transport = std::make_shared<engine::FakeHttpTransport>();
  transport->SetFallback({engine::HttpResult::Answer(503, "Service Unavailable"), 1});
  // Transport and device information are set before Boot because the sign-in request goes out
  // during the start.
  engine::HttpClient::UseTransport(transport);
  OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(std::make_shared<OrvoNetwork::DeviceCommonInfoEditor>());
  SaveAnEarlierVideoConfiguration();
  Boot();
  host.RunFor(1.0);
  // The fetcher is shared by the whole process. It is put back before the checks, since a failing
  // ASSERT leaves the test at once and would skip a later reset.
  OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(nullptr);

  ASSERT_FALSE(transport->Requests().empty());
  // Nothing has saved a user id yet, so the request carries no_user_id in its place.
  EXPECT_NE(transport->Requests()[0].url.find("/user/no_user_id?accesskey="), std::string::npos);
  EXPECT_TRUE(OrvoVideoAdsHelper::Instance().ConfigModel().has_value());
  EXPECT_TRUE(journal.empty() || journal == std::vector<std::string>{"CMD_ON_SCENE_DATA_LOADED"});
  EXPECT_EQ(saved.SignUpFailReason(), "Service Unavailable");
}

TEST_F(GameManagerTest, TheLaunchResumeReportsNothingAndLaterResumesReportABackgroundLaunch) {
  Boot();
  host.Step();
  EXPECT_EQ(SentCount("app_launch"), 0);
  // The resume at launch reaches both ad SDKs, but as no pause came before it, it must not be
  // reported as a return from the background.
  EXPECT_EQ(platform::IronSourceAgent::PauseStates(), std::vector<bool>{false});
  EXPECT_EQ(platform::VungleAgent::Calls(), std::vector<std::string>{"onResume"});

  // PauseFor covers both the pause and the return, so the SDK lists grow by two entries and the
  // events show one leave followed by the two launch reports.
  host.PauseFor(60.0);

  EXPECT_EQ(SentEvents(), (std::vector<std::string>{"game_state_background", "app_launch(background)",
                                                    "game_state_applaunch(background)"}));
  EXPECT_EQ(platform::IronSourceAgent::PauseStates(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(platform::VungleAgent::Calls(), (std::vector<std::string>{"onResume", "onPause", "onResume"}));
}

TEST_F(GameManagerTest, APauseForAnAdReportsNothingButStillTellsTheAdSdks) {
  Boot();
  host.Step();
  // The mark is set by hand here, without a running video. It silences the events but not the
  // calls to the ad SDKs.
  state.IsInAd = true;

  host.PauseFor(30.0);

  EXPECT_TRUE(SentEvents().empty());
  EXPECT_EQ(platform::VungleAgent::Calls(), (std::vector<std::string>{"onResume", "onPause", "onResume"}));
}

TEST_F(GameManagerTest, AVideosPauseReportsNothingAndOnlyThatPauseIsSilenced) {
  Boot();
  host.Step();
  testing_support::ScriptedVideoAds videos;
  // The ads are filled first so that ShowVideo has a video to show; the ASSERT below makes sure
  // the mark is set before the pause.
  videos.Fill();
  VideoAdsManager::Instance().ShowVideo(nullptr, AdPlaceName::spin, nullptr);
  ASSERT_TRUE(state.IsInAd);

  host.PauseFor(30.0);  // the ad's screen
  EXPECT_TRUE(SentEvents().empty());
  // The mark is checked after two more frames, so the test does not demand that it is gone at the
  // very moment of the return.
  host.Step(2);
  EXPECT_FALSE(state.IsInAd) << "the return takes the mark off";

  host.PauseFor(30.0);  // the player leaves
  EXPECT_EQ(SentEvents(), (std::vector<std::string>{"game_state_background", "app_launch(background)",
                                                    "game_state_applaunch(background)"}));
}

TEST_F(GameManagerTest, APauseLeavesTheLeaveTimeOnDisk) {
  Boot();
  host.Step();

  // There is no resume before the simulated kill, so a leave time that had not been flushed during
  // the pause would be lost.
  host.Pause();
  engine::Prefs::SimulateKillAndRestart();
  CustomPlayerPrefs restarted;
  EXPECT_FALSE(NativeDataManager::Instance().UserLeaveGameTime().empty()) << "the pause flushed the leave time";
}

TEST_F(GameManagerTest, AQuitIsAPauseFirstAndLeavesTheLeaveTimeOnDisk) {
  Boot();
  host.Step();

  host.Quit();

  // A quit runs the pause handling without a resume: one background event is sent, no launch is
  // reported, and the SDK calls end with onPause.
  EXPECT_EQ(SentEvents(), std::vector<std::string>{"game_state_background"});
  EXPECT_EQ(platform::VungleAgent::Calls(), (std::vector<std::string>{"onResume", "onPause"}));
  engine::Prefs::SimulateKillAndRestart();
  CustomPlayerPrefs restarted;
  EXPECT_FALSE(NativeDataManager::Instance().UserLeaveGameTime().empty());
  EXPECT_FALSE(saved.MainSceneOfflineNotification().empty()) << "the reminders' forecast was renewed";
}

}  // namespace
