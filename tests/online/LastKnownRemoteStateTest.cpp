// The subscription switch as kept from one start to the next: the answer of
// a sign-in replaces what the start before kept (turning the offer off as
// well as on), an answer that says nothing of it leaves it, and a kept
// record that does not read counts as nothing kept.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "online/LastKnownRemoteState.h"
#include "online/ParseRemoteDataHelper.h"
#include "support/SaveStoreFixture.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using OrvoNetwork::BonusFeed::BonusFeedItem;

class LastKnownRemoteStateTest : public testing_support::SaveStoreFixture {
 protected:
  // The user group decides whether a list such as "0#1" opens the offer, so it is fixed at 1 for
  // all cases. The listener counts the status posts that parsing an answer causes.
  LastKnownRemoteStateTest() {
    CommonDataManager::Instance().SetUserGroup(1);
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_VIP_STATUS_CHANGE,
        Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++statusPosts; }));
  }
  // The registered delegate captures this fixture, so it must be gone from the shared controller
  // before the fixture is destroyed.
  ~LastKnownRemoteStateTest() override {
    Varkel::NotificationController::Instance().RemoveEventListener(NotifyConst::CMD_VIP_STATUS_CHANGE);
  }

  // A new start: the switch as a new process has it, then as restored.
  static bool StartWithTheKeptSwitch() {
    // Closing the switch first means that a true result can only have come from the kept record.
    GameStateManager::Instance().isSubOpen = false;
    LastKnownRemoteState::Restore();
    return GameStateManager::Instance().isSubOpen;
  }
  // Puts the given switches into an otherwise fixed answer; the text is inserted as raw JSON
  // members, so it needs its own quotes.
  static std::string Answer(const std::string& switches) {
    return R"({"remote_config":{"switchers_config":{)" + switches + R"(}},"user":{"user_id":"sky_1"}})";
  }

  int statusPosts = 0;
};

TEST_F(LastKnownRemoteStateTest, TheAnswerReplacesTheKeptSwitchAndAnAnswerThatSaysNothingOfItLeavesIt) {
  struct Case {
    const char* name;
    std::optional<bool> kept;
    std::string answer;
    bool open;
    bool posted;
  };
  // The groups are separated by "#", and the offer opens if group 1 is among them. An answer with
  // a configuration but no switch closes the offer, while one without any configuration changes
  // nothing. In the "heavy" case the text stands where a number is expected, the parse ends there,
  // and the "2" behind it, which would have closed the offer, has no effect.
  const Case cases[] = {
      {"nothing kept, the group listed", std::nullopt, Answer(R"("sub_open_group":"0#1")"), true, true},
      {"nothing kept, the group not listed", std::nullopt, Answer(R"("sub_open_group":"2")"), false, false},
      {"kept open, the group listed", true, Answer(R"("sub_open_group":"1")"), true, true},
      {"kept open, the group no longer listed", true, Answer(R"("sub_open_group":"2#3")"), false, true},
      {"kept open, the switch gone", true, Answer(R"("qo_behavior_weight":5)"), false, true},
      {"kept open, no switches at all", true, R"({"remote_config":{},"user":{"user_id":"sky_1"}})", false, true},
      {"kept closed, the group listed", false, Answer(R"("sub_open_group":"1")"), true, true},
      {"kept open, the parse stops before the switch", true,
       Answer(R"("qo_behavior_weight":"heavy","sub_open_group":"2")"), true, false},
      {"kept open, an answer without configuration", true, R"({"user":{"user_id":"sky_1"}})", true, false},
      {"kept open, no JSON at all", true, "<html>", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the record, so that a case with nothing kept does not inherit the switch of the case
    // before it.
    CommonDataManager::Instance().SetLastKnownRemoteState("");
    if (c.kept) LastKnownRemoteState::KeepSubOpen(*c.kept);
    EXPECT_EQ(StartWithTheKeptSwitch(), c.kept.value_or(false));
    // Reset after the restore, so that only posts made while parsing the answer are counted.
    statusPosts = 0;

    engine::LogCapture log;
    ParseRemoteDataHelper().FromJson(c.answer);

    EXPECT_EQ(GameStateManager::Instance().isSubOpen, c.open);
    // An answer that settles the switch posts even if the offer was open and stays open. Only
    // closed staying closed, or an answer that never reaches the switch, posts nothing.
    EXPECT_EQ(statusPosts > 0, c.posted);
    // Goes through the kept record again, which shows that the answer was stored and not merely
    // applied to the running game.
    EXPECT_EQ(StartWithTheKeptSwitch(), c.open) << "what the next start begins with";
  }
}

TEST_F(LastKnownRemoteStateTest, TheKeptSwitchReachesTheDiskWithTheNextFlushAndAKillBeforeItKeepsTheOneBefore) {
  ParseRemoteDataHelper().FromJson(Answer(R"("sub_open_group":"1")"));
  // Parsing only changes the record in memory; without this flush the kill below would lose it.
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  KillAndRestart();
  EXPECT_TRUE(StartWithTheKeptSwitch());

  // Turned off remotely, killed before the next flush: the next start
  // still begins open, and its answer closes it again.
  ParseRemoteDataHelper().FromJson(Answer(R"("sub_open_group":"2")"));
  // No flush comes before this kill, so the disk still holds the open switch of the first answer.
  KillAndRestart();
  EXPECT_TRUE(StartWithTheKeptSwitch());
  ParseRemoteDataHelper().FromJson(Answer(R"("sub_open_group":"2")"));
  EXPECT_FALSE(GameStateManager::Instance().isSubOpen);
}

TEST_F(LastKnownRemoteStateTest, AKeptRecordThatDoesNotReadIsAWarningAndCountsAsNothingKept) {
  // One record for each way of not reading: broken syntax, an array instead of an object, a switch
  // that is not a boolean, and a feed that is a number. The last one has no fault in its switch,
  // yet the record is dropped as a whole.
  const char* records[] = {"{not json", "[true]", R"({"sub_open":"yes"})", R"({"mails":{"bonus_feeds":7}})"};
  for (const char* record : records) {
    SCOPED_TRACE(record);
    CommonDataManager::Instance().SetLastKnownRemoteState(record);
    engine::LogCapture log;
    EXPECT_FALSE(StartWithTheKeptSwitch());
    EXPECT_FALSE(LastKnownRemoteState::Mails().has_value());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "kept from the last start do not read"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << "a copy of the backend's answers, not a damaged save";

    // The next answer writes a whole record again.
    LastKnownRemoteState::KeepSubOpen(true);
    EXPECT_TRUE(StartWithTheKeptSwitch());
  }
}

TEST_F(LastKnownRemoteStateTest, TheKeptMailsComeBackAsTheyWereAndTheSwitchBesideThemStays) {
  LastKnownRemoteState::KeepSubOpen(true);
  EXPECT_FALSE(LastKnownRemoteState::Mails().has_value()) << "no feed kept yet";
  // The second mail has an empty reward type and a count of zero, so a mail without a reward must
  // survive the round trip too.
  LastKnownRemoteState::KeepMails({BonusFeedItem{11, {"diamond", 12.5}, {"Gift"}}, BonusFeedItem{12, {"", 0.0}, {"Tip"}}});
  const auto mails = LastKnownRemoteState::Mails();
  ASSERT_TRUE(mails.has_value());
  ASSERT_EQ(mails->size(), 2u);
  EXPECT_EQ((*mails)[0].timestamp, 11);
  EXPECT_EQ((*mails)[0].reward.reward_type, "diamond");
  EXPECT_DOUBLE_EQ((*mails)[0].reward.count, 12.5);
  EXPECT_EQ((*mails)[0].message.title, "Gift");
  EXPECT_EQ((*mails)[1].message.title, "Tip");
  // The switch and the mails share one record, so keeping the mails has to leave the switch that
  // was written before them in place.
  EXPECT_TRUE(StartWithTheKeptSwitch());

  // Keeping an empty list differs from never having kept one: Mails() then returns an empty vector
  // instead of no value.
  LastKnownRemoteState::KeepMails({});
  ASSERT_TRUE(LastKnownRemoteState::Mails().has_value()) << "an empty feed is a feed";
  EXPECT_TRUE(LastKnownRemoteState::Mails()->empty());
}

}  // namespace
