/*
 * Checks which reminders are scheduled when the player leaves the game and that they are cancelled
 * on return. The fixture boots a headless game at a fixed time and installs a platform that writes
 * each notification call to a list. Tests store coin forecasts, templates and a mode, then pause
 * or resume the host and compare the list. Setup order matters: the platform must be in place
 * before the manager component is created, and the calls made during setup are dropped before a
 * test begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "foundation/platform/PlatformBase.h"
#include "foundation/platform/PlatformHepler.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "rewards/OfflineNotificationModel.h"
#include "social/EventManager.h"
#include "ui/shell/LocalNotificationHelper.h"
#include "ui/shell/LocalNotificationManager.h"

namespace {

// The native side as the reminders see it: every call in order.
class RecordingPlatform : public PlatformBase {
 public:
  // Keeps a reference to the fixture's list, so the recorded calls do not depend on this object's
  // lifetime.
  explicit RecordingPlatform(std::vector<std::string>& calls) : calls(calls) {}

  void init() override {}
  void ScheduleLocalNotification(std::int32_t id, std::int64_t delayMs, const std::string& title,
                                 const std::string& content) override {
    // An entry reads like "1001@6h Title: text". The division drops any part of an hour, which is
    // why the exact milliseconds are also kept in delays.
    calls.push_back(std::to_string(id) + "@" + std::to_string(delayMs / 3600000) + "h " + title + ": " + content);
    delays.push_back(delayMs);
  }
  void CancelLocalNotification(std::int32_t id) override { calls.push_back("cancel " + std::to_string(id)); }
  void CancelAllLocalNotifications() override { calls.push_back("cancel all"); }
  bool IsLocalNotificationDone() override { return false; }
  void ShowNativeAd(const std::string&) override {}
  void InitNativeAds(const std::string&) override {}
  bool IsNativeAdFilled(const std::string&) override { return false; }
  void DismissNativeAd() override {}
  void CopyToClipBoard(const std::string&) override {}
  void Vibrate(std::int64_t) override {}

  std::vector<std::string>& calls;
  std::vector<std::int64_t> delays;
};

engine::HeadlessOptions WithClock(std::shared_ptr<engine::FakeDeviceClock> clock) {
  engine::HeadlessOptions options;
  options.clock = std::move(clock);
  return options;
}

// One hour past midnight, which puts the next UTC midnight 23 hours away for the free spin test.
constexpr std::int64_t kNow = 1767225600 + 3600;  // 2026-01-01 01:00 UTC

class LocalNotificationManagerTest : public testing::Test {
 protected:
  // The fake clock takes milliseconds while kNow is in seconds. The clock is declared before the
  // host, so it already exists when the host is built from it.
  LocalNotificationManagerTest() : clock(std::make_shared<engine::FakeDeviceClock>(kNow * 1000)), host(WithClock(clock)) {
    // Switched before the boot, so preferences are kept in memory by the time the game starts.
    engine::Prefs::UseMemory();
    host.runtime().Scenes().Register("MainScene", [] {});
    host.Boot("MainScene");
    InstanceManager::Instance().InitGameData(LevelManager::Instance().GetCurrentLevel());
    auto recording = std::make_unique<RecordingPlatform>(calls);
    // The raw pointer is taken before ownership moves to PlatformHepler, so that tests can still
    // read delays. It stays valid only while that platform remains installed.
    platform = recording.get();
    PlatformHepler::Instance().SetPlatform(std::move(recording));
    engine::GameObject::Create("LocalNotificationManager")->AddComponent<LocalNotificationManager>();
    state.currentUTCTimeSeconds = kNow;
    host.Step();
    // Drops whatever startup and the first frame sent, so each test sees only the calls it causes.
    calls.clear();
  }

  // Builds the text with the model's own writer, so the saved forecast has the format the model
  // reads. Each pair is hours ahead and coins: {6, 100} means 100 coins after six hours.
  static std::string ForecastJson(const std::vector<std::pair<int, double>>& entries) {
    OfflineNotificationModel::RewardDic dic;
    for (const auto& [hours, coins] : entries) dic.Set(hours, BigNumber(coins, 0));
    return OfflineNotificationModel::RewardDicToJson(dic);
  }
  void SaveMainForecast(const std::vector<std::pair<int, double>>& entries) {
    saved.SetMainSceneOfflineNotification(ForecastJson(entries));
  }
  void SaveEventForecast(const std::vector<std::pair<int, double>>& entries) {
    saved.SetEventSceneOfflineNotification(ForecastJson(entries));
  }
  // Offline templates titled "T0", "T1", ...; each one's texts name it.
  void UseOfflineTemplates(int count) {
    LocalNotificationUiConfig config = LocalNotificationUiConfig::BuiltIn();
    // Replaces the built-in offline list with an empty one; the built-in free spin texts stay as
    // they are.
    config.new_offline_reward.emplace();
    for (int i = 0; i < count; ++i) {
      OfflineRewardUiItem item;
      item.notification_title = "T" + std::to_string(i);
      item.notification_content_with_event = "event " + std::to_string(i);
      item.notification_content_without_event = "plain " + std::to_string(i);
      config.new_offline_reward->push_back(item);
    }
    LocalNotificationHelper::Instance().SetLocalNotificationUiConfig(config);
  }
  void RunTimedEvent(const std::string& title, std::int64_t secondsLeft) {
    // Level 15 is also past the level 9 at which the free spin reminder appears, so a test that
    // uses this helper gets that reminder as well.
    saved.SetMaxPlaneLevelInMainScene(15);
    auto event = std::make_shared<EventOutputModel>();
    event->EventId = "e1";
    event->Title = title;
    event->Status = "ongoing";
    // The deadline is an absolute time in seconds, counted from the same kNow as the game's clock.
    event->DeadlineTimestamp = kNow + secondsLeft;
    EventManager::Instance().HoldEventForTesting(RankType::Timed, event);
  }
  void Depart() {
    host.Pause();
    host.Resume();
  }
  // The reminders' titles in the order they were scheduled.
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const std::string& call : calls) {
      // In "1001@6h T2: event 2" the first space ends the delay and the first colon ends the
      // title, giving "T2". A title containing a colon would be cut short, so templates used with
      // this helper must avoid one.
      const auto space = call.find(' ');
      const auto colon = call.find(':');
      if (call.starts_with("cancel") || colon == std::string::npos) continue;
      titles.push_back(call.substr(space + 1, colon - space - 1));
    }
    return titles;
  }

  std::shared_ptr<engine::FakeDeviceClock> clock;
  std::vector<std::string> calls;  // outlives the host, whose quit still reaches the platform
  engine::HeadlessHost host;
  RecordingPlatform* platform = nullptr;
  CommonDataManager& saved = CommonDataManager::Instance();
  GameStateManager& state = GameStateManager::Instance();
};

TEST_F(LocalNotificationManagerTest, ModeZeroDoesNothingAtAll) {
  state.LocalNotificationIndex = 0;
  SaveMainForecast({{6, 100}});

  Depart();

  // Not even a cancel call is made in this mode, on the pause or on the resume.
  EXPECT_TRUE(calls.empty());
}

TEST_F(LocalNotificationManagerTest, OldStyleSkipsEmptyForecastsWithoutTakingAnId) {
  state.LocalNotificationIndex = 1;
  // The 12 hour point earns nothing, so it is skipped and id 1002 goes to the 18 hour point; ids
  // therefore stay consecutive.
  SaveMainForecast({{6, 100}, {12, 0}, {18, 300}, {24, 400}});

  host.Pause();

  EXPECT_EQ(calls, (std::vector<std::string>{
                       "cancel all",
                       "1001@6h Hi,Captain!: You\xE2\x80\x99ve earned 100 in the Central Airport ,please come back soon!",
                       "1002@18h Hi,Captain!: You\xE2\x80\x99ve earned 300 in the Central Airport ,please come back soon!",
                       "1003@24h Hi,Captain!: You\xE2\x80\x99ve earned 400 in the Central Airport ,please come back soon!"}));
  EXPECT_EQ(platform->delays, (std::vector<std::int64_t>{6 * 3600000LL, 18 * 3600000LL, 24 * 3600000LL}));
}

TEST_F(LocalNotificationManagerTest, OldStyleRotatesThroughTheTemplatesFromTheSavedIndex) {
  state.LocalNotificationIndex = 1;
  UseOfflineTemplates(3);
  // Four reminders start at index 2 of three templates and wrap to the first: 2, 0, 1, 2.
  saved.SetOfflineRewardNotificationTemplateIndex(2);
  SaveMainForecast({{6, 1}, {12, 2}, {18, 3}, {24, 4}});

  host.Pause();

  EXPECT_EQ(Titles(), (std::vector<std::string>{"T2", "T0", "T1", "T2"}));
  // The saved index grows by one for the whole pause, not by one for each reminder, and is stored
  // as 3 without being wrapped to the list's size.
  EXPECT_EQ(saved.OfflineRewardNotificationTemplateIndex(), 3);
}

TEST_F(LocalNotificationManagerTest, NewStyleRestartsItsRotationAtTheThirdTemplate) {
  state.LocalNotificationIndex = 2;
  UseOfflineTemplates(5);
  // Starts at the last of five templates. The next reminder wraps to index 2, not 0, so the first
  // two templates are left out of the repeat: 4, 2, 3, 4.
  saved.SetOfflineRewardNotificationTemplateIndex(4);
  SaveMainForecast({{6, 1}, {12, 2}, {18, 3}, {24, 4}});

  host.Pause();

  EXPECT_EQ(Titles(), (std::vector<std::string>{"T4", "T2", "T3", "T4"}));
  EXPECT_EQ(saved.OfflineRewardNotificationTemplateIndex(), 5);
  // The variant with event text is used although no event is running, unlike the old style.
  EXPECT_EQ(calls[1], "1001@6h T4: event 4") << "the new style fills in nothing";
}

TEST_F(LocalNotificationManagerTest, NewStyleWithTwoTemplatesOrFewerRestartsAtTheFirst) {
  state.LocalNotificationIndex = 2;
  // Only the single built-in template exists here, so there is no third one to restart at and
  // every reminder reuses the first.
  SaveMainForecast({{6, 1}, {12, 2}, {18, 3}, {24, 4}});

  host.Pause();

  EXPECT_EQ(Titles(), (std::vector<std::string>{"Hi,Captain!", "Hi,Captain!", "Hi,Captain!", "Hi,Captain!"}));
  EXPECT_EQ(saved.OfflineRewardNotificationTemplateIndex(), 1);
}

TEST_F(LocalNotificationManagerTest, APauseForAnAdAndEveryResumeOnlyCancel) {
  state.LocalNotificationIndex = 1;
  SaveMainForecast({{6, 100}});
  // A forecast is saved, so without this flag the pause would schedule a reminder after its
  // cancel.
  state.IsInAd = true;

  host.Pause();
  host.Resume();

  // One cancel comes from the pause and one from the resume.
  EXPECT_EQ(calls, (std::vector<std::string>{"cancel all", "cancel all"}));
}

TEST_F(LocalNotificationManagerTest, OnlyRemindersWithinTheTimedEventCarryItsCoins) {
  state.LocalNotificationIndex = 1;
  // The event ends in 10 hours, so the 6 hour reminder falls inside it and mentions the 50 event
  // coins, while the 12 hour one falls outside and leaves out the 70.
  RunTimedEvent("War of the skies", 10 * 3600);
  SaveMainForecast({{6, 100}, {12, 200}});
  SaveEventForecast({{6, 50}, {12, 70}});

  host.Pause();

  // The cancel, two offline reminders and one more call, which the level set by RunTimedEvent
  // accounts for through the free spin.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1], "1001@6h Hi,Captain!: You\xE2\x80\x99ve earned 100 in the Central Airport ,also earned 50 in "
                      "the War Thunder ,please come back soon!");
  EXPECT_EQ(calls[2], "1002@12h Hi,Captain!: You\xE2\x80\x99ve earned 200 in the Central Airport ,please come back soon!");
}

TEST_F(LocalNotificationManagerTest, WithoutARunningEventTheSavedEventForecastIsCleared) {
  state.LocalNotificationIndex = 1;
  SaveMainForecast({{6, 100}});
  // No event is held in this test, so this forecast is left over. The pause must clear both the
  // saved text and the copy in the helper's model, or a later reminder could promise coins from an
  // event that is over.
  SaveEventForecast({{6, 50}});

  host.Pause();

  EXPECT_EQ(saved.EventSceneOfflineNotification(), "");
  EXPECT_FALSE(LocalNotificationHelper::Instance().OfflineNotificationModel().EventSceneRewardDic.has_value());
}

TEST_F(LocalNotificationManagerTest, TheFreeSpinReminderComesAtTheNextUtcMidnightOnceTheSpinIsUnlocked) {
  state.LocalNotificationIndex = 1;
  // Level 8 is one short of the unlock, so the first pause and resume only cancel; level 9 below
  // is enough.
  saved.SetMaxPlaneLevelInMainScene(8);
  host.Pause();
  host.Resume();
  EXPECT_EQ(calls, (std::vector<std::string>{"cancel all", "cancel all"}));

  calls.clear();
  // The delays are recorded apart from the calls, so both lists need clearing between the two
  // halves.
  platform->delays.clear();
  saved.SetMaxPlaneLevelInMainScene(9);
  host.Pause();

  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[1].starts_with("1010@23h Hi,Captain!: You\xE2\x80\x99ve got 3 free times to spin, ")) << calls[1];
  // A day has 86400 s and 3600 have passed, leaving 82800 s, which is the 23 hours in the entry
  // above.
  EXPECT_EQ(platform->delays, std::vector<std::int64_t>{(86400 - 3600) * 1000LL});
  // The free spin rotation has its own saved index, separate from the offline one.
  EXPECT_EQ(saved.FreeSpinNotificationTemplateIndex(), 1);
}

TEST_F(LocalNotificationManagerTest, ABrokenOfflineTemplateListDropsOnlyTheOfflineReminders) {
  // Created before the pause so that it catches the error logged there.
  engine::LogCapture log;
  state.LocalNotificationIndex = 1;
  saved.SetMaxPlaneLevelInMainScene(9);
  SaveMainForecast({{6, 100}});
  LocalNotificationUiConfig config = LocalNotificationUiConfig::BuiltIn();
  // Leaves no list at all, which is different from an empty one. The free spin list is untouched,
  // so its reminder must still go out after the offline part fails.
  config.new_offline_reward.reset();
  LocalNotificationHelper::Instance().SetLocalNotificationUiConfig(config);

  host.Pause();

  EXPECT_TRUE(log.Contains(engine::LogType::Error, "offline reminders"));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[1].starts_with("1010@"));
}

TEST_F(LocalNotificationManagerTest, RemoteTextsAreFilledLiterallyAndCut) {
  state.LocalNotificationIndex = 1;
  SaveMainForecast({{6, 100}});
  LocalNotificationUiConfig config;
  OfflineRewardUiItem item;
  // Percent signs must pass through unchanged, which would fail if the texts were used as printf
  // formats.
  item.notification_title = "%s%n";
  // Both {0} marks become 100, while {1} stays because this text is given only one value. The long
  // tail pushes the content past the size limit.
  item.notification_content_without_event = "{0} {1} %d {0}" + std::string(1000, 'x');
  config.new_offline_reward = std::vector<OfflineRewardUiItem>{item};
  LocalNotificationHelper::Instance().SetLocalNotificationUiConfig(config);

  host.Pause();

  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[1].starts_with("1001@6h %s%n: 100 {1} %d 100xxx")) << calls[1].substr(0, 60);
  // The limit covers the content alone; the id, delay and title in front of it are added on top.
  EXPECT_EQ(calls[1].size(), std::string("1001@6h %s%n: ").size() + LocalNotificationManager::MAX_TEXT_BYTES);
}

TEST_F(LocalNotificationManagerTest, TheForecastOfTheMainBoardHasFourPointsAtTheReminderSpacing) {
  // A spacing of 6 hours gives points at 1, 2, 3 and 4 times 6, which are the hours checked below.
  saved.SetOfflineNotifyInternal(6);
  // A recognisable value for the event board, so that any write to it by an update of the main
  // board would show.
  saved.SetEventSceneOfflineNotification(R"({"kept":1})");

  LocalNotificationHelper::Instance().UpdateOfflinePush();

  const auto forecast = OfflineNotificationModel::JsonToRewardDic(saved.MainSceneOfflineNotification());
  ASSERT_TRUE(forecast.has_value());
  std::vector<int> hours;
  for (const auto& [h, coins] : *forecast) hours.push_back(h);
  EXPECT_EQ(hours, (std::vector<int>{6, 12, 18, 24}));
  EXPECT_TRUE(LocalNotificationHelper::Instance().OfflineNotificationModel().MainSceneRewardDic.has_value());
  EXPECT_EQ(saved.EventSceneOfflineNotification(), R"({"kept":1})") << "the other board's forecast stays";
}

}  // namespace
