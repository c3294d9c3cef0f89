/*
 * Drives the club window's help box page in a headless host. JSON texts supply the boxes and
 * limits, a join-club notification brings up the page, and taps on named objects stand for the
 * player; rows, labels, sprites and the diamond count are then read back. The config has to be in
 * place before the window opens, and frames have to pass before the rows can be looked up. A fake
 * device clock lets a test place the countdown at an exact millisecond.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "SocialWindowFixture.h"
#include "board/CurrencyManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/save/CommonDataManager.h"
#include "social/BoxListView.h"
#include "social/ClubModel.h"
#include "social/HelpBoxItem.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {
using Varkel::WindowID;

// Three member boxes (one already helped, one at the limit) and the limits.
std::string HelpBoxes(const std::string& status, int maxHelpTimes = 10, const std::string& extraBoxes = "") {
  // The status is pasted in as raw JSON, and extraBoxes goes directly behind the third box, so a
  // text that is not empty must begin with a comma.
  return R"({"user_own_box_status": )" + status + R"(, "max_help_times": )" + std::to_string(maxHelpTimes) +
         R"(, "box_list": [
    {"box_id": "m1", "box_user": "Ava", "help_times": 3, "is_helped": false},
    {"box_id": "m2", "box_user": "Goose", "help_times": 4, "is_helped": true},
    {"box_id": "m3", "box_user": "Nova", "help_times": 10, "is_helped": false})" +
         extraBoxes + "]}";
}
// The remaining time is in milliseconds; a negative value means that the wait for asking again is
// over.
std::string Status(bool noMore, int remainMs = 90000) {
  return R"({"is_no_more_box": )" + std::string(noMore ? "true" : "false") +
         R"(, "current_box_number": 1, "remain_timestamp_for_ask_help": )" + std::to_string(remainMs) +
         R"(, "max_box_count": 3})";
}

class HelpBoxPageTest : public social_testing::SocialWindowFixture {
 protected:
  HelpBoxPageTest() {
    // The test keeps its own pointer to the installed clock and moves it from there. The user id
    // set below is what makes a box with the id "me" the player's own.
    engine::DeviceClock::Install(clock);
    CommonDataManager::Instance().SetUserID("me");
    CommonDataManager::Instance().SetUserName("Captain");
  }
  // The installed clock is global, so later tests would otherwise run on this one.
  ~HelpBoxPageTest() override { engine::DeviceClock::ResetToSystem(); }

  void OpenPage(const std::string& asset) {
    UseConfig({{"helpboxInfo.json", asset}});
    Open(WindowID::WindowID_ClubView);
    Varkel::NotificationController::Instance().SendNotification(
        NotifyConst::CMD_JOIN_CLUB, std::vector<std::any>{ClubModel{"Open Skies", "c1", 4, 3}});
    // Rows are added over several frames; a lookup straight after the notification could miss some
    // of them.
    Host().Step(6);
  }
  static BoxListView* Page() { return InWindow(WindowID::WindowID_ClubView, "BoxListView")->GetComponent<BoxListView>(); }
  // Returns the first active state in the listed order, or an empty text if none is active.
  static std::string ShownState() {
    for (const char* state : {"AskBtn_CanOpen", "AskBtn_NoMoreBox", "AskBtn_CanAsk", "AskBtn_CountDownAsk"}) {
      if (InWindow(WindowID::WindowID_ClubView, state)->ActiveSelf()) return state;
    }
    return "";
  }
  // Labels that occur in every row, such as HelpTimesLabel, need the row as root; without a root
  // the name is searched in the whole window.
  static std::string Text(const char* name, engine::GameObject* root = nullptr) {
    engine::GameObject* object = root != nullptr ? &root->transform().FindDeep(name)->gameObject()
                                                  : InWindow(WindowID::WindowID_ClubView, name);
    return object->GetComponent<engine::Label>()->Text();
  }
  static std::vector<std::string> RowIds() {
    std::vector<std::string> ids;
    // A row without an object gives an empty id instead of being left out, so positions still
    // match the page.
    for (const auto& row : Page()->Rows()) ids.push_back(row.Get() != nullptr ? row.Get()->BoxID() : "");
    return ids;
  }
  static HelpBoxItem* Row(const std::string& id) {
    for (const auto& row : Page()->Rows()) {
      if (row.Get() != nullptr && row.Get()->BoxID() == id) return row.Get();
    }
    return nullptr;
  }
  void TapAsk() { TapObject(InWindow(WindowID::WindowID_ClubView, "AskBtn")); }
  // Row() returns null for an id that is not on the page and the result is used unchecked, so the
  // box must already be shown.
  void TapHelp(const std::string& id) { TapObject(&Row(id)->transform().FindDeep("HelpBtn")->gameObject()); }

  std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>();
};

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// ownHelps counts only when ownBox is set.
struct AskCase {
  const char* name;
  bool ownBox;
  int ownHelps;
  bool noMore;
  int remainMs;
  const char* state;
  const char* sprite;
};

class AskButtonStateTest : public HelpBoxPageTest, public testing::WithParamInterface<AskCase> {};

TEST_P(AskButtonStateTest, TheButtonShowsTheStateOfTheOwnBox) {
  const AskCase& c = GetParam();
  const std::string own = c.ownBox ? R"(, {"box_id": "me", "box_user": "Captain", "help_times": )" +
                                         std::to_string(c.ownHelps) + R"(, "is_helped": false})"
                                   : "";
  OpenPage(HelpBoxes(Status(c.noMore, c.remainMs), 10, own));
  EXPECT_EQ(ShownState(), c.state);
  EXPECT_EQ(InWindow(WindowID::WindowID_ClubView, "AskBtn")->GetComponent<engine::Sprite>()->SpriteName(), c.sprite);
}

// The own box decides before the timer does: at 10 of 10 helps it can be opened although 90 s
// remain, and without an own box the same 90 s do not stop a request. The "_n" sprite goes with
// the two states in which neither asking nor opening is possible.
INSTANTIATE_TEST_SUITE_P(
    States, AskButtonStateTest,
    testing::Values(AskCase{"CountingDown", true, 2, false, 90000, "AskBtn_CountDownAsk", "Help/open_box_n"},
                    AskCase{"AskAgain", true, 2, false, -1, "AskBtn_CanAsk", "Help/open_box_btn"},
                    AskCase{"Open", true, 10, false, 90000, "AskBtn_CanOpen", "Help/open_box_btn"},
                    AskCase{"Ask", false, 0, false, 90000, "AskBtn_CanAsk", "Help/open_box_btn"},
                    AskCase{"NoMoreBoxes", false, 0, true, 90000, "AskBtn_NoMoreBox", "Help/open_box_n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HelpBoxPageTest, NoMoreBoxesRefusesTheRequestWithItsToast) {
  OpenPage(HelpBoxes(Status(true)));
  TapAsk();
  Host().RunFor(0.2);
  EXPECT_TRUE(IsOnScreen(WindowID::WindowID_ToastView));
  // No row "me" has joined the list, so the refused request left the boxes as they were.
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"m1", "m2", "m3"}));
}

TEST_F(HelpBoxPageTest, AskingStartsTheCountdownWhichEndsOnceAfterItsTime) {
  OpenPage(HelpBoxes(Status(false, 90000)));
  EXPECT_EQ(ShownState(), "AskBtn_CanAsk");
  // The page counts whole device seconds: the request falls early in one.
  const std::int64_t asked = 1767300000000;
  // Set before the tap, because the countdown starts from the time of the request.
  clock->SetUtcMillis(asked);
  TapAsk();
  Host().Step(4);
  EXPECT_EQ(RowIds().back(), "me");
  EXPECT_EQ(ShownState(), "AskBtn_CountDownAsk");
  // 90 000 ms are 90 s, shown as one minute and thirty seconds. The (1/3) checked next comes from
  // current_box_number and max_box_count.
  EXPECT_EQ(Text("AskBtn_CountDownAsk_RemainTimestampForRefreshBoxLabel"), "00:01:30");
  EXPECT_THAT(Text("AskBtn_CountDownAsk_AskHelpLabel"), testing::HasSubstr("(1/3)"));

  // After 90.5 s only 90 whole seconds count, which equals the limit without passing it, so the
  // label is at zero and the state still holds. At 91.2 s the count is 91 and the state changes.
  clock->SetUtcMillis(asked + 90500);
  Host().Step();
  EXPECT_EQ(ShownState(), "AskBtn_CountDownAsk");  // 90 000 ms is not yet past
  EXPECT_EQ(Text("AskBtn_CountDownAsk_RemainTimestampForRefreshBoxLabel"), "00:00:00");
  clock->SetUtcMillis(asked + 91200);
  Host().Step();
  EXPECT_EQ(ShownState(), "AskBtn_CanAsk");
  // Refreshed once: a state forced by hand stays.
  InWindow(WindowID::WindowID_ClubView, "AskBtn_CanAsk")->SetActive(false);
  // A page that set its state anew on every frame would switch the button back on during these
  // three.
  clock->AdvanceSeconds(5.0);
  Host().Step(3);
  EXPECT_FALSE(InWindow(WindowID::WindowID_ClubView, "AskBtn_CanAsk")->ActiveSelf());
}

TEST_F(HelpBoxPageTest, AskingAgainMovesTheOwnBoxToTheEnd) {
  OpenPage(HelpBoxes(Status(false, -1), 10, R"(, {"box_id": "me", "box_user": "Captain", "help_times": 2, "is_helped": false},
    {"box_id": "m4", "box_user": "Echo", "help_times": 1, "is_helped": false})"));
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"m1", "m2", "m3", "me", "m4"}));
  TapAsk();
  Host().Step(4);
  // The box is moved and not added again: the list still has five rows and "m4" closes the gap.
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"m1", "m2", "m3", "m4", "me"}));
  EXPECT_EQ(Page()->Msec(), 0);  // the countdown starts over
  HelpBoxItem* own = Row("me");
  // The own row has no help button and uses its own background, with the help info shifted to x
  // 93.
  EXPECT_FALSE(own->transform().FindDeep("HelpBtn")->gameObject().ActiveSelf());
  EXPECT_EQ(own->transform().FindDeep("HelpBoxItemBg")->gameObject().GetComponent<engine::Sprite>()->SpriteName(),
            "Help/help_box_bg_m");
  EXPECT_EQ(own->transform().FindDeep("HelpInfoTrs")->LocalPosition().x, 93.0f);
}

TEST_F(HelpBoxPageTest, RowsAppearOverFramesInBatches) {
  std::string more;
  // Nine boxes on top of the three fixed ones make the twelve that the batches below are counted
  // against.
  for (int i = 4; i <= 12; ++i) {
    more += R"(, {"box_id": "b)" + std::to_string(i) + R"(", "box_user": "P", "help_times": 0, "is_helped": false})";
  }
  // OpenPage is not used here, as its six frames would pass before the first count.
  UseConfig({{"helpboxInfo.json", HelpBoxes(Status(false), 10, more)}});
  Open(WindowID::WindowID_ClubView);
  Varkel::NotificationController::Instance().SendNotification(
      NotifyConst::CMD_JOIN_CLUB, std::vector<std::any>{ClubModel{"Open Skies", "c1", 4, 3}});
  std::vector<std::size_t> counts;
  for (int frame = 0; frame < 5; ++frame) {
    // Counted before each step, with 0 as long as there is no page. The check allows extra values,
    // so it does not fix the frame on which the page starts.
    counts.push_back(Page() != nullptr ? Page()->Rows().size() : 0);
    Host().Step();
  }
  // The page starts at its first frame: row 1, then rows 2-6, 7-11 and 12.
  EXPECT_THAT(counts, testing::IsSupersetOf({1u, 6u, 11u, 12u}));
  EXPECT_EQ(counts.back(), 12u);
}

TEST_F(HelpBoxPageTest, HelpingPaysOneDiamondAndASecondHelpOnlyShowsItsToast) {
  OpenPage(HelpBoxes(Status(false)));
  const int before = CurrencyManager::Instance().DiamondCount();
  TapHelp("m1");
  Host().Step();
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), before + 1);
  EXPECT_TRUE(Row("m1")->transform().FindDeep("HelpAnima")->gameObject().ActiveSelf());
  EXPECT_EQ(Row("m1")->transform().FindDeep("HelpBtn")->gameObject().GetComponent<engine::Sprite>()->SpriteName(),
            "Help/help_btn_n");
  Host().RunFor(2.0);
  // The button still takes taps after a help; the second one brings the toast and must leave the
  // diamonds at one more than before.
  TapHelp("m1");
  Host().RunFor(0.2);
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), before + 1);
  EXPECT_TRUE(IsOnScreen(WindowID::WindowID_ToastView));
}

TEST_F(HelpBoxPageTest, HelpedAndFullBoxesPayNothing) {
  // "m2" was already helped by the player and "m3" stands at 10 of 10 helps, so each is refused
  // for a different reason.
  for (const char* id : {"m2", "m3"}) {
    OpenPage(HelpBoxes(Status(false)));
    const int before = CurrencyManager::Instance().DiamondCount();
    TapHelp(id);
    Host().RunFor(0.2);
    EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), before) << id;
    EXPECT_TRUE(IsOnScreen(WindowID::WindowID_ToastView)) << id;
    // The first box's toast must be gone, or the second pass would find it and succeed without one
    // of its own.
    GameUIUtils::OnCloseAllWindows();
    Host().RunFor(1.0);
  }
}

TEST_F(HelpBoxPageTest, ALimitOfZeroDrawsEmptySliders) {
  // A limit of zero or below gives width 0 and so never serves as a divisor; 3 of 10 gives 105,
  // three tenths of 350.
  EXPECT_EQ(HelpBoxItem::SliderWidth(3, 0), 0);
  EXPECT_EQ(HelpBoxItem::SliderWidth(3, -2), 0);
  EXPECT_EQ(HelpBoxItem::SliderWidth(3, 10), 105);
  OpenPage(HelpBoxes(Status(false), 0));
  ASSERT_NE(Row("m1"), nullptr);
  EXPECT_EQ(Row("m1")->transform().FindDeep("HelpTimesSlider")->gameObject().GetComponent<engine::Widget>()->Width(), 0.0f);
  // The label still prints both numbers as they are, so only the slider treats the zero limit
  // specially.
  EXPECT_EQ(Text("HelpTimesLabel", &Row("m1")->gameObject()), "3/0");
}

}  // namespace
