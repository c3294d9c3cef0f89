/*
 * Checks how the static EventLogger calls fan out over the list of loggers that its instance
 * holds, and what the statistics and social services have received afterwards. Tests of the real
 * path call EventLogger::Init, which fills the list, and then read the records kept by
 * StatisticsSdk and SocialSdk. Tests of order and failure put recording loggers into the same list
 * instead, and these append to one journal, so the interleaving of calls across loggers can be
 * compared as plain text. Both kinds start in the main scene, because the current scene affects
 * the key that is logged.
 */
#include "online/EventLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/host/HeadlessHost.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneManager.h"
#include "foundation/AppConfig.h"
#include "foundation/ConvertErrors.h"
#include "online/FacebookLogger.h"
#include "online/UmengEventLogger.h"
#include "platform/analytics/StatisticsSdk.h"
#include "platform/social/SocialSdk.h"
#include "support/AnalyticsRecords.h"

namespace {

using platform::SocialSdk;
using platform::StatisticsSdk;
using testing::ElementsAre;

// Writes every call it gets into a shared journal, under its own name.
class RecordingLogger : public BaseEventLogger {
 public:
  // The journal is kept by reference, so several recorders write into one list and their order
  // relative to each other stays visible.
  RecordingLogger(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}

  void Init(const std::string& channel) override { Note("init " + channel); }
  void LogEventbyScene(const std::string& eventName, const std::string& key, const std::string& value) override {
    Note("event " + eventName + " " + key + "=" + value);
  }
  void LogEventValue(const std::string& eventName, const std::string& key, const std::string& value,
                     std::int32_t count) override {
    Note("value " + eventName + " " + key + "=" + value + " x" + std::to_string(count));
  }
  void StartLevel(const std::string& level) override { Note("start " + level); }
  void FinishLevel(const std::string& level) override { Note("finish " + level); }
  // Only the item is noted; the two amounts are checked against the statistics service's own
  // payment record instead.
  void BuyDiamond(double, const std::string& item, double) override { Note("buy " + item); }
  std::string GetDeviceInfo() override { return name_; }

 private:
  void Note(const std::string& call) { journal_.push_back(name_ + ": " + call); }
  std::string name_;
  std::vector<std::string>& journal_;
};

class ThrowingLogger : public RecordingLogger {
 public:
  using RecordingLogger::RecordingLogger;
  // Throws without noting anything, so the journal shows only the loggers that were reached before
  // this one.
  void LogEventbyScene(const std::string&, const std::string&, const std::string&) override {
    throw std::runtime_error("the service fell over");
  }
};

class EventLoggerTest : public testing::Test {
 protected:
  // Both scenes have to be registered before a test can switch between them. Booting into
  // MainScene gives each test the scene in which keys are logged without a prefix.
  EventLoggerTest() {
    host.runtime().Scenes().Register("MainScene", [] {});
    host.runtime().Scenes().Register("WarEventScene", [] {});
    host.Boot("MainScene");
  }

  // Replaces whatever the shared instance holds, in the order of the names, which is also the
  // order in which the loggers are called.
  void UseRecorders(std::initializer_list<const char*> names) {
    auto& loggers = EventLogger::Instance().EventLoggers();
    loggers.clear();
    for (const char* name : names) loggers.push_back(std::make_unique<RecordingLogger>(name, journal));
  }

  // Flattens each app event to its name followed by " key=value" for each parameter, for example
  // "plane_level level=1". The value to sum is left out here and is checked separately where it
  // matters.
  static std::vector<std::string> SocialEvents() {
    std::vector<std::string> events;
    for (const auto& event : SocialSdk::Received().appEvents) {
      std::string text = event.name;
      for (const auto& [key, value] : event.parameters) text += " " + key + "=" + value;
      events.push_back(text);
    }
    return events;
  }

  engine::HeadlessHost host;
  std::vector<std::string> journal;
};

TEST_F(EventLoggerTest, BeforeInitNothingReachesAnyService) {
  EventLogger::LogEventByScene("user_group", "action", "2");
  EventLogger::LogEventTotal("key_diamond_negative", "action", "u1");
  EventLogger::LogEventValue("vip_player_number", "action", "number", 1);
  EventLogger::StartLevel("3");
  EventLogger::BuyDiamond(100, "gems_100", 0.99);

  EXPECT_TRUE(EventLogger::Instance().EventLoggers().empty());
  EXPECT_TRUE(StatisticsSdk::Events().empty());
  EXPECT_TRUE(StatisticsSdk::Levels().empty());
  EXPECT_TRUE(StatisticsSdk::Payments().empty());
  EXPECT_TRUE(SocialSdk::Received().appEvents.empty());
  // With no logger to ask, the answer is an empty string rather than an error.
  EXPECT_EQ(EventLogger::GetDeviceInfo(), "");
}

TEST_F(EventLoggerTest, InitStartsTheStatisticsThenTheSocialLoggerAndARepeatRebuildsTheList) {
  EventLogger::Init("Group_-1");

  // This reference to the instance's own list is read again after the second Init, where a size of
  // 2 rather than 4 shows that the list was rebuilt and not appended to.
  auto& loggers = EventLogger::Instance().EventLoggers();
  ASSERT_EQ(loggers.size(), 2u);
  EXPECT_NE(dynamic_cast<UmengEventLogger*>(loggers[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<FacebookLogger*>(loggers[1].get()), nullptr);
  ASSERT_EQ(StatisticsSdk::Starts().size(), 1u);
  EXPECT_EQ(StatisticsSdk::Starts()[0].appKey, AppConfig::UmengId());
  EXPECT_EQ(StatisticsSdk::Starts()[0].channel, "Group_-1");
  ASSERT_EQ(SocialSdk::Received().inits.size(), 1u);
  const SocialSdk::InitSettings& settings = SocialSdk::Received().inits[0];
  EXPECT_FALSE(settings.appId.empty()) << "the app id comes from [social] of the app configuration";
  EXPECT_TRUE(settings.cookie && settings.logging && settings.status && settings.frictionlessRequests);
  EXPECT_FALSE(settings.xfbml);
  EXPECT_EQ(settings.locale, "en_US");

  EventLogger::Init("Group_2");
  EXPECT_EQ(loggers.size(), 2u);
  EXPECT_EQ(StatisticsSdk::Starts().back().channel, "Group_2");
  EXPECT_EQ(SocialSdk::Received().inits.size(), 1u) << "an initialised SDK is only activated again";
}

TEST_F(EventLoggerTest, OutsideTheMainSceneEveryLoggerGetsTheScenesNameBeforeTheKey) {
  EventLogger::Init("Group_0");

  EventLogger::LogEventByScene("claim_reward", "rank", "reward_1");
  // The switch takes effect before the next line runs, so the same event is logged once on each
  // side of it: "rank" becomes "WarEventScene_rank".
  host.runtime().Scenes().LoadSceneNow("WarEventScene");
  EventLogger::LogEventByScene("claim_reward", "rank", "reward_2");
  // LogEventTotal is called in the same scene, yet its key stays "action": only LogEventByScene
  // adds the scene's name.
  EventLogger::LogEventTotal("enter_war_leaderboard", "action", "3");

  EXPECT_THAT(testing_support::StatisticsEvents(),
              ElementsAre(LoggedEvent{"claim_reward", "rank", "reward_1"},
                          LoggedEvent{"claim_reward", "WarEventScene_rank", "reward_2"},
                          LoggedEvent{"enter_war_leaderboard", "action", "3"}));
  EXPECT_THAT(SocialEvents(), ElementsAre("claim_reward rank=reward_1", "claim_reward WarEventScene_rank=reward_2",
                                          "enter_war_leaderboard action=3"));
}

TEST_F(EventLoggerTest, StartLevelFinishesThePreviousLevelAndStartsTheNewOneOnEachLoggerInTurn) {
  UseRecorders({"first", "second"});

  EventLogger::StartLevel("12");

  // Level 12 closes level 11, its number less one. Finish and start are made as a pair on one
  // logger before the next logger is touched, while the plane_level event goes round in a second
  // pass after all the pairs.
  EXPECT_THAT(journal, ElementsAre("first: finish plane_11", "first: start plane_12", "second: finish plane_11",
                                   "second: start plane_12", "first: event plane_level level=12",
                                   "second: event plane_level level=12"));
}

TEST_F(EventLoggerTest, StartLevelReachesTheServicesWithPlaneLevels) {
  EventLogger::Init("Group_0");

  EventLogger::StartLevel("1");

  // The previous level is computed, not remembered: starting level 1 reports plane_0 as finished
  // although nothing started it.
  ASSERT_EQ(StatisticsSdk::Levels().size(), 2u);
  EXPECT_TRUE(StatisticsSdk::Levels()[0].finished);
  EXPECT_EQ(StatisticsSdk::Levels()[0].level, "plane_0");
  EXPECT_FALSE(StatisticsSdk::Levels()[1].finished);
  EXPECT_EQ(StatisticsSdk::Levels()[1].level, "plane_1");
  EXPECT_THAT(testing_support::StatisticsEvents(), ElementsAre(LoggedEvent{"plane_level", "level", "1"}));
  // The social side gets one event for the start and one for plane_level; finishing a level sends
  // it nothing.
  EXPECT_THAT(SocialEvents(), ElementsAre("fb_mobile_activate_app fb_level=plane_1", "plane_level level=1"));
}

TEST_F(EventLoggerTest, ALevelThatIsNoNumberThrowsBeforeAnyLoggerIsCalled) {
  UseRecorders({"first", "second"});

  // The level is converted to a number first, since the previous level is derived from it, so a
  // bad text leaves no logger with half of the sequence.
  EXPECT_THROW(EventLogger::StartLevel("twelve"), foundation::FormatError);
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventLoggerTest, ALoggersExceptionEndsTheFanOutAndReachesTheCaller) {
  auto& loggers = EventLogger::Instance().EventLoggers();
  loggers.clear();
  loggers.push_back(std::make_unique<RecordingLogger>("first", journal));
  loggers.push_back(std::make_unique<ThrowingLogger>("broken", journal));
  loggers.push_back(std::make_unique<RecordingLogger>("third", journal));

  EXPECT_THROW(EventLogger::LogEventTotal("sync_time", "result", "fail"), std::runtime_error);
  // "third" is missing because the exception leaves the loop at "broken"; what "first" already
  // logged is not undone.
  EXPECT_THAT(journal, ElementsAre("first: event sync_time result=fail"));
}

TEST_F(EventLoggerTest, CountsPaymentsAndTheDeviceInfoReachTheStatisticsService) {
  EventLogger::Init("Group_0");

  EventLogger::LogEventValue("badge_compensation", "action", "times", 1);
  EventLogger::BuyDiamond(500, "gems_500", 4.99);

  ASSERT_EQ(StatisticsSdk::Events().size(), 1u);
  EXPECT_EQ(StatisticsSdk::Events()[0].count, 1);
  ASSERT_EQ(StatisticsSdk::Payments().size(), 1u);
  const StatisticsSdk::Payment& payment = StatisticsSdk::Payments()[0];
  // The first argument of BuyDiamond arrives as the cash and the last as the price, with a fixed
  // amount of 1: 500, "gems_500" and 4.99 here.
  EXPECT_DOUBLE_EQ(payment.cash, 500);
  EXPECT_EQ(payment.source, StatisticsSdk::PaySource::AppStore);
  EXPECT_EQ(payment.item, "gems_500");
  EXPECT_EQ(payment.amount, 1);
  EXPECT_DOUBLE_EQ(payment.price, 4.99);
  ASSERT_EQ(SocialSdk::Received().appEvents.size(), 1u) << "the social logger sends no payment";
  EXPECT_EQ(SocialSdk::Received().appEvents[0].valueToSum, 1.0f) << "a counted event sums its count";

  const engine::Json info = engine::Json::parse(EventLogger::GetDeviceInfo());
  EXPECT_TRUE(info["device_id"].is_string());
  EXPECT_TRUE(info["os"].is_string());
  EXPECT_TRUE(info["model"].is_string());
}

TEST(UmengEventLogger, LevelTextsLoseEveryBlankAndDot) {
  // Blanks and dots go wherever they stand, inside the text as well as at its ends, while the
  // underscore stays: " plane_1.2 . 3 " becomes "plane_123".
  EXPECT_EQ(UmengEventLogger::FilterLevelStr(" plane_1.2 . 3 "), "plane_123");
  UmengEventLogger logger;
  // The filter is also applied on the way to the service, so callers may pass the raw text: "plane
  // 4." is recorded as "plane4".
  logger.FinishLevel("plane 4.");
  ASSERT_EQ(StatisticsSdk::Levels().size(), 1u);
  EXPECT_EQ(StatisticsSdk::Levels()[0].level, "plane4");
}

TEST(EventLogger, TheConsoleMarkerIsKept) { EXPECT_EQ(EventLogger::EVENT_TATIL, "eventName :"); }

}  // namespace
