// The mail icon of the main window and the two mail windows on the shipped
// templates against a scripted backend: the badge and the order mails open
// in, what pays and what does not, and that a mail pays exactly once across
// a kill and a fetch that brings it again.
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventBackendFixture.h"
#include "board/CurrencyManager.h"
#include "board/MoneyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/LastKnownRemoteState.h"
#include "social/CollectedBonusFeeds.h"
#include "social/MailContent.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using engine::Json;
using Varkel::WindowID;

// Tests here share one path: script a feed answer, build the icon, send the sign-up notice, tap
// through the windows, then compare balances, badge and requests with what they were before.
// Helpers take no part in paying; every amount checked comes from the game's own managers.
class MailTest : public social_testing::EventBackendFixture {
 protected:
  MailTest() {
    EventLogger::Init("Group_0");
    // A fresh runtime has no scene: the main board's.
    LevelManager::Instance().GetCurrentLevel();
  }

  // An empty type leaves the "reward" key out altogether and ignores count, so Mail(7002, "", 0,
  // ...) carries only a timestamp and a title. The count is a double because the feed may bring
  // fractions such as 12.9.
  static Json Mail(std::int64_t timestamp, const std::string& type, double count, const std::string& title) {
    Json mail = {{"timestamp", timestamp}, {"message", {{"title", title}}}};
    if (!type.empty()) mail["reward"] = {{"reward_type", type}, {"count", count}};
    return mail;
  }
  // Scripts a 200 under the exact fetch address of kUserId. A test that needs a failing fetch
  // scripts the same address itself with another status.
  void AnswerFeed(const std::string& body) {
    transport->Script(std::string(kBase) + "/kpx/bonus_feeds/fetch/" + kUserId,
                      engine::HttpResult::Answer(200, "OK", body));
  }
  // The icon's item, then (optionally) a sign-in's end with that feed.
  void BuildIcon() {
    // The old item goes at once, not at the end of a frame, so a test that builds the icon again
    // has one icon in place. Get() is null before the first build.
    if (engine::GameObject* old = icon.Get()) engine::DestroyImmediate(*old);
    icon = engine::Ref<engine::GameObject>(BuildMainWindowPart("MailContent"));
    Settle(0.1);
  }
  // The answer has to be scripted before the notice goes out, because the notice is what sets off
  // the fetch. Settling afterwards gives the answer time to reach the icon and its badge.
  void SignUpFinished(const Json& mails) {
    AnswerFeed(Json{{"bonus_feeds", mails}}.dump());
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SIGNUP_FINISH);
    Settle(0.3);
  }
  // Gives null both when no icon is built and when the name is not below it, so callers have to
  // check before they use the result.
  engine::GameObject* In(const std::string& name) const {
    engine::Transform* found = icon.Get() != nullptr ? icon->transform().FindDeep(name) : nullptr;
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  // The badge's number, or "hidden" while the icon is hidden.
  std::string Badge() const {
    engine::GameObject* bg = In("_emailsBg");
    // A background that is missing and one that is inactive both read as "hidden". The label is
    // looked up only once the background is known to be active.
    if (bg == nullptr || !bg->ActiveInHierarchy()) return "hidden";
    return In("_emailBadgeLabel")->GetComponent<engine::Label>()->Text();
  }
  void TapIcon() {
    TapObject(In("_emailsBg"));
    Settle(0.5);
  }
  // A missing object or label gives a readable text instead of a null access, so a failed
  // comparison says what went wrong.
  static std::string Text(WindowID id, const std::string& name) {
    engine::GameObject* object = InWindow(id, name);
    auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->Text() : "<no label>";
  }
  // Taps a window's button and lets it close.
  void TapIn(WindowID id, const std::string& button) {
    TapObject(InWindow(id, button));
    Settle(0.6);
  }
  static int Diamonds() { return CurrencyManager::Instance().DiamondCount(); }
  // A BigNumber is a number and a count of thousands steps: 108 with units 1 is 108 * 1000 =
  // 108,000. Turning it into one double lets tests add payouts to it directly.
  static double Coins() {
    const BigNumber money = InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney();
    return money.number * std::pow(1000.0, money.units);
  }
  // Counts matching requests in the transport's record, whatever they were answered. The
  // comparison adds 0 or 1 per request. Loops over cases take the count first and compare the
  // difference, since earlier cases have reported too.
  int Reports() const {
    int n = 0;
    for (const auto& request : transport->Requests()) n += request.url.find("/kpx/bonus_feeds/get_reward/") != std::string::npos;
    return n;
  }

  engine::Ref<engine::GameObject> icon;
};

// Three taps work through the list, and the badge goes 2, 3 with the feed, then 2, 1 and hidden.
// Balances are read before anything is paid, so the checks are sums of payouts: 50 diamonds,
// 108,000 coins, then 12 diamonds.
TEST_F(MailTest, TheBadgeCountsBothKindsAndCompensationsOpenFirstEachPaidOnAnyClose) {
  CommonDataManager::Instance().SetIsVip(true);
  NativeDataManager::Instance().SetUserOwnedStar(7);  // the star table's row 5..9: 108,000 coins
  const int diamonds = Diamonds();
  const double coins = Coins();
  // Membership and stars are set before the icon is built, since the first badge is checked with
  // no feed to set off a recount.
  BuildIcon();
  EXPECT_EQ(Badge(), "2") << "the compensations, before any fetch";
  SignUpFinished(Json::array({Mail(5001, "diamond", 12.9, "Welcome aboard")}));
  EXPECT_EQ(Badge(), "3");

  TapIcon();
  ASSERT_TRUE(IsOnScreen(WindowID::WindowID_CompensationMailView)) << "the diamond compensation first";
  EXPECT_EQ(Text(WindowID::WindowID_CompensationMailView, "_NumberLabel"), "50");
  EXPECT_EQ(InWindow(WindowID::WindowID_CompensationMailView, "_TypeSprite")->GetComponent<engine::Sprite>()->SpriteName(),
            "reward_diamonds");
  // The diamond compensation leaves by the close button and the coin one by the confirm button, so
  // between them both ways out are shown to pay.
  TapIn(WindowID::WindowID_CompensationMailView, "_closeBtn");
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_CompensationMailView));
  EXPECT_EQ(Diamonds(), diamonds + 50) << "the close button pays too";
  EXPECT_TRUE(CommonDataManager::Instance().IsVipCompensationPaid());
  EXPECT_EQ(Badge(), "2");

  TapIcon();
  ASSERT_TRUE(IsOnScreen(WindowID::WindowID_CompensationMailView)) << "then the coin compensation";
  EXPECT_EQ(InWindow(WindowID::WindowID_CompensationMailView, "_TypeSprite")->GetComponent<engine::Sprite>()->SpriteName(),
            "coins");
  TapIn(WindowID::WindowID_CompensationMailView, "_confirmBtn");
  EXPECT_DOUBLE_EQ(Coins(), coins + 108000.0);
  // The payout uses up the stars. A count of 0 does for the coin compensation what the paid flag
  // does for the diamond one: it is no longer owed.
  EXPECT_EQ(NativeDataManager::Instance().UserOwnedStar(), 0);
  EXPECT_EQ(Badge(), "1");

  TapIcon();
  ASSERT_TRUE(IsOnScreen(WindowID::WindowID_MailView)) << "then the server mail";
  EXPECT_EQ(Text(WindowID::WindowID_MailView, "_msgLabel"), "Welcome aboard");
  TapIn(WindowID::WindowID_MailView, "_confirmBtn");
  EXPECT_EQ(Diamonds(), diamonds + 50 + 12) << "12.9 diamonds pay 12";
  EXPECT_EQ(Badge(), "hidden");
  EXPECT_EQ(Reports(), 1) << "the backend is told the mail was taken";
  EXPECT_EQ(Diamonds(), diamonds + 62) << "the shower afterwards grants nothing more";
}

TEST_F(MailTest, OnlyAConfirmedMailWithARewardPaysTheCloseButtonKeepsItAndATextMailIsDoneOnceRead) {
  // The shown text is compared only for a confirmable mail. coinsPaid is the total after the whole
  // case, closing and confirming together.
  struct Case {
    const char* what;
    Json mail;
    bool confirmable;
    std::string shown;
    double coinsPaid;
  };
  // The first case separates display from payment: the label rounds 1250.5 and groups it as
  // "1,251", while the balance must rise by exactly 1250.5. A reward type the game does not pay
  // has to behave like no reward at all.
  const std::vector<Case> cases = {
      {"coins with a fraction", Mail(7001, "coin", 1250.5, "Fuel money"), true, "1,251", 1250.5},
      {"no reward", Mail(7002, "", 0, "Tip: merge two planes"), false, "", 0},
      {"an unknown reward", Mail(7003, "star", 5, "Stars"), false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The window of the case before may still be open, so it is closed before a new icon and feed
    // are set up.
    GameUIUtils::OnCloseAllWindows();
    Settle(0.3);
    BuildIcon();
    SignUpFinished(Json::array({c.mail}));
    ASSERT_EQ(Badge(), "1");
    // Taken anew in each case because payouts add up: the first case alone leaves 1250.5 coins
    // more than it found.
    const double coins = Coins();
    const int diamonds = Diamonds();
    const int reports = Reports();

    TapIcon();
    ASSERT_TRUE(IsOnScreen(WindowID::WindowID_MailView));
    engine::GameObject* confirm = InWindow(WindowID::WindowID_MailView, "_confirmBtn");
    // A button that is absent and one that is inactive both count as not confirmable.
    EXPECT_EQ(confirm != nullptr && confirm->ActiveInHierarchy(), c.confirmable);
    TapIn(WindowID::WindowID_MailView, "_closeBtn");
    if (c.confirmable) {
      EXPECT_EQ(Badge(), "1") << "closed: the mail stays";
    } else {
      EXPECT_EQ(Badge(), "hidden") << "read: a mail without a reward is done";
      EXPECT_EQ(Reports(), reports + 1) << "the backend is told as for a claim";
    }
    // Checked for both kinds of mail, and before any confirm tap, so a payout made by the close
    // button would show here and not be hidden in the final sum.
    EXPECT_DOUBLE_EQ(Coins(), coins);

    if (c.confirmable) {
      // The mail that was closed has to open a second time; this time it is confirmed and leaves
      // the list.
      TapIcon();
      engine::GameObject* shown = InWindow(WindowID::WindowID_MailView, "_desAnim");
      ASSERT_NE(shown, nullptr);
      // The search starts at _desAnim and not at the window, so a label of that name elsewhere in
      // the window would not satisfy the check.
      engine::Transform* count = shown->transform().FindDeep("_rewardCount");
      ASSERT_NE(count, nullptr) << "the reward shown below _desAnim";
      EXPECT_EQ(count->gameObject().GetComponent<engine::Label>()->Text(), c.shown);
      TapIn(WindowID::WindowID_MailView, "_confirmBtn");
      EXPECT_EQ(Badge(), "hidden");
    }
    EXPECT_DOUBLE_EQ(Coins(), coins + c.coinsPaid);
    EXPECT_EQ(Diamonds(), diamonds);
  }
}

// The text mail comes first in the feed on purpose: if reading it did not remove it, the second
// tap would show the tip again and the diamond mail could not be reached.
TEST_F(MailTest, AReadTextMailLeavesTheListSoTheIconOpensTheNextMailAndItStaysGoneAfterAKill) {
  BuildIcon();
  SignUpFinished(Json::array({Mail(8001, "", 0, "Tip: merge two planes of one level"),
                              Mail(8002, "diamond", 20, "Sorry for the wait")}));
  ASSERT_EQ(Badge(), "2");
  const int diamonds = Diamonds();

  TapIcon();
  ASSERT_EQ(Text(WindowID::WindowID_MailView, "_msgLabel"), "Tip: merge two planes of one level");
  TapIn(WindowID::WindowID_MailView, "_closeBtn");
  EXPECT_EQ(Badge(), "1");
  // The timestamp is a mail's identity in the collected list, and a mail without a reward is
  // entered there just like a paid one.
  EXPECT_TRUE(CollectedBonusFeeds::Contains(8001));

  TapIcon();
  ASSERT_EQ(Text(WindowID::WindowID_MailView, "_msgLabel"), "Sorry for the wait") << "the next mail opens";
  TapIn(WindowID::WindowID_MailView, "_confirmBtn");
  EXPECT_EQ(Diamonds(), diamonds + 20);
  EXPECT_EQ(Badge(), "hidden");
  // One report for the tip that was read and one for the diamonds that were confirmed.
  EXPECT_EQ(Reports(), 2);

  // A kill, then a fetch that still brings the tip: it does not come back.
  KillAndRestart();
  GameUIUtils::OnCloseAllWindows();
  Settle(0.3);
  // The icon is built again after the restart, so its list comes from what was saved and from the
  // new feed, not from the item used above.
  BuildIcon();
  // This feed holds the tip and nothing else. A hidden badge therefore means the tip was filtered
  // out by its timestamp 8001, not that the list was empty.
  SignUpFinished(Json::array({Mail(8001, "", 0, "Tip: merge two planes of one level")}));
  EXPECT_EQ(Badge(), "hidden");
}

TEST_F(MailTest, AMailPaysOnceAcrossAKillRightAfterItsWindowAndAFetchThatBringsItAgain) {
  // Read once, before the first payout. The same sum, this plus 30, is expected after the kill and
  // again after the second feed; paying twice would give plus 60.
  const int diamonds = Diamonds();
  BuildIcon();
  SignUpFinished(Json::array({Mail(9001, "diamond", 30, "Gift"), Mail(9002, "coin", 10, "Coins")}));
  TapIcon();
  TapObject(InWindow(WindowID::WindowID_MailView, "_confirmBtn"));
  Settle(0.6);
  // The kill must follow the window's closing, or the checks below would test another moment than
  // the one meant, hence the ASSERT.
  ASSERT_FALSE(IsOnScreen(WindowID::WindowID_MailView));
  // Killed the moment the window was gone, the diamond shower still on screen.
  KillAndRestart();
  // Nothing here saves by hand before the kill, unlike the tests that call SaveToDisk, so the
  // payout itself must have written both the diamonds and the mark.
  EXPECT_EQ(Diamonds(), diamonds + 30) << "the diamonds reached the disk with the mark";
  EXPECT_TRUE(CollectedBonusFeeds::Contains(9001));

  // The next start: the backend has not heard of it and sends it again.
  GameUIUtils::OnCloseAllWindows();
  Settle(0.3);
  BuildIcon();
  // The same two mails as before. With 9001 in the collected list, two sent mails give a badge of
  // 1, and the window opens on 9002.
  SignUpFinished(Json::array({Mail(9001, "diamond", 30, "Gift"), Mail(9002, "coin", 10, "Coins")}));
  EXPECT_EQ(Badge(), "1") << "only the mail not paid yet";
  TapIcon();
  EXPECT_EQ(Text(WindowID::WindowID_MailView, "_msgLabel"), "Coins");
  EXPECT_EQ(Diamonds(), diamonds + 30);
}

TEST_F(MailTest, TheNextIconShowsTheLastFeedBeforeAnyFetchLessAMailPaidJustBeforeAKill) {
  BuildIcon();
  SignUpFinished(Json::array({Mail(9101, "diamond", 30, "Gift"), Mail(9102, "coin", 10, "Coins")}));
  // Saved by hand so that the kept feed is on disk before the first kill; this test is about
  // reading it back, not about when it is written.
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  KillAndRestart();
  GameUIUtils::OnCloseAllWindows();
  Settle(0.3);
  BuildIcon();
  EXPECT_EQ(Badge(), "2") << "the kept feed, before any fetch";

  // The kept gift opens and pays; the process dies before the shorter feed
  // reaches the disk.
  const int diamonds = Diamonds();
  TapIcon();
  // Confirms that the gift is the mail about to be paid. With the coin mail in front, the diamond
  // sums below would mean nothing.
  ASSERT_EQ(Text(WindowID::WindowID_MailView, "_msgLabel"), "Gift");
  TapIn(WindowID::WindowID_MailView, "_confirmBtn");
  EXPECT_EQ(Diamonds(), diamonds + 30);
  EXPECT_EQ(Badge(), "1");
  KillAndRestart();
  // A precondition for the rest: the feed on disk still holds both mails. The badge of 1 below can
  // then only come from leaving out the collected mail, not from a kept feed that was already
  // shorter.
  ASSERT_EQ(LastKnownRemoteState::Mails()->size(), 2u) << "the kill came before the kept feed's flush";
  GameUIUtils::OnCloseAllWindows();
  Settle(0.3);
  BuildIcon();
  EXPECT_EQ(Badge(), "1") << "a paid mail never comes back from the kept feed";
  TapIcon();
  EXPECT_EQ(Text(WindowID::WindowID_MailView, "_msgLabel"), "Coins");
  EXPECT_EQ(Diamonds(), diamonds + 30);
}

TEST_F(MailTest, AKeptFeedThatDoesNotReadLeavesTheIconToTheFetch) {
  // Valid JSON of the wrong shape: a text stands where the list of mails belongs. Parsing succeeds
  // and reading the mails is what fails.
  CommonDataManager::Instance().SetLastKnownRemoteState(R"({"mails":{"bonus_feeds":"many"}})");
  // The capture has to exist before the icon is built, since the warning is logged during the
  // build.
  engine::LogCapture log;
  BuildIcon();
  EXPECT_EQ(Badge(), "hidden");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "kept from the last start do not read"));
  // A working feed afterwards shows that the unreadable one did not leave the icon stuck.
  SignUpFinished(Json::array({Mail(4001, "coin", 5, "A")}));
  EXPECT_EQ(Badge(), "1");
}

TEST_F(MailTest, TheCollectedListKeepsTheLastHundred) {
  // Stamps 1 to 101 are one more than the list holds, so exactly the oldest drops out: 1 is gone,
  // 2 is now the oldest kept and 101 the newest.
  for (std::int64_t stamp = 1; stamp <= 101; ++stamp) CollectedBonusFeeds::Add(stamp);
  EXPECT_FALSE(CollectedBonusFeeds::Contains(1));
  EXPECT_TRUE(CollectedBonusFeeds::Contains(2));
  EXPECT_TRUE(CollectedBonusFeeds::Contains(101));
  // Saved by hand before the kill, so what is tested is that the list belongs to the saved data,
  // not the moment at which Add writes it.
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  KillAndRestart();
  EXPECT_TRUE(CollectedBonusFeeds::Contains(101)) << "saved";
}

TEST_F(MailTest, CompensationsAreOfferedOnlyToThoseOwedThem) {
  struct Case {
    const char* what;
    bool vip;
    bool vipPaid;
    int stars;
    const char* scene;
    std::string badge;
  };
  // Two separate rules are crossed here. A member who is not paid yet is owed one mail on either
  // board; kept stars count on the main board alone, and only when the star table has a row for
  // them. The member on an event board also keeps a star, so a badge of 1 and not 2 shows that the
  // stars are held back.
  const Case cases[] = {
      {"a member not paid yet", true, false, 0, "MainScene", "1"},
      {"a member paid already", true, true, 0, "MainScene", "hidden"},
      {"no member", false, false, 0, "MainScene", "hidden"},
      {"kept stars on the main board", false, false, 1, "MainScene", "1"},
      {"kept stars on an event board", false, false, 1, "WarEventScene", "hidden"},
      {"a member on an event board", true, false, 1, "WarEventScene", "1"},
      {"a star count no table row holds", false, false, 3000000, "MainScene", "hidden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Scene, membership and stars come before the icon, which is built last and reads them. No
    // feed is sent, so the badge counts compensations alone.
    EnterScene(c.scene);
    CommonDataManager::Instance().SetIsVip(c.vip);
    // All three values are set in each case, as those of the case before would otherwise still be
    // in force.
    CommonDataManager::Instance().SetIsVipCompensationPaid(c.vipPaid);
    NativeDataManager::Instance().SetUserOwnedStar(c.stars);
    BuildIcon();
    EXPECT_EQ(Badge(), c.badge);
  }
}

TEST_F(MailTest, AnEmptyFeedClearsTheServerMailsAndAFailedFetchKeepsThem) {
  BuildIcon();
  SignUpFinished(Json::array({Mail(3001, "coin", 5, "A")}));
  ASSERT_EQ(Badge(), "1");
  // The same address as the good feed, now answered with 503 and a JSON body, so the status
  // decides and the body must not be read as a feed.
  transport->Script(std::string(kBase) + "/kpx/bonus_feeds/fetch/" + kUserId,
                    engine::HttpResult::Answer(503, "Unavailable", R"({"error":"busy"})"));
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SIGNUP_FINISH);
  Settle(0.3);
  EXPECT_EQ(Badge(), "1") << "a failed fetch changes nothing";
  // An empty body with status 200 is an answer, unlike the 503 above, so it replaces the list.
  AnswerFeed("");
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SIGNUP_FINISH);
  Settle(0.3);
  EXPECT_EQ(Badge(), "hidden") << "an empty answer clears the list";
  auto* item = icon->GetComponent<UI::View::Main::Item::MailContent>();
  // The list must be absent, not present with no entries; the two differ in an optional.
  EXPECT_FALSE(item->BonusFeedItems().has_value());
}

}  // namespace
