/*
 * Plays the membership, cancel and success windows inside the running game, with a simulated store
 * and a headless host that moves time forward. The fixture starts the store, clears windows left
 * open, opens the one under test and reads its labels by object name. Later tests go through the
 * automatic offers: the saved daily record and the manager's flags go in, the check runs, and the
 * visible window, the entrance and the saved record come out. Settings must be in place before the
 * check or the opening, and game time has to pass before a window's state is read.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/json/JsonText.h"
#include "engine/render/OffscreenRenderer.h"
#include <cstdlib>
#include "engine/resource/DataFolder.h"
#include "engine/routine/Routine.h"
#include "foundation/TimeUtils.h"
#include <optional>
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Screen.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "MainScreenFixture.h"
#include "online/LoggedEvent.h"
#include "platform/store/SimulatedStore.h"
#include "progression/EntranceHelper.h"
#include "quests/GuideManager_S.h"
#include "store/DailyEnterModel.h"
#include "store/LadyUserVIPButton.h"
#include "store/MemberShipView.h"
#include "store/MembershipManager.h"
#include "store/OrvoCommonPurchaseHandler.h"
#include "store/PurchaseDataManager.h"
#include "store/VIPLogController.h"
#include "store/VIPBonusModel.h"
#include "store/VIPLogModel.h"
#include "support/AnalyticsRecords.h"
#include "support/PurchaseTesting.h"
#include "support/TempDir.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using platform::SimulatedStore;
using Varkel::WindowID;

constexpr const char* kVip = "com.tarrowapp.x83kd2.vip.weekly";

// The real game with the stub's purchase configuration, subscriptions open
// for the player's group and the store started.
class MembershipWindowsTest : public main_screen_testing::MainScreenFixture {
 protected:
  // Members are built after the base fixture but before this body, so the temporary folder exists
  // by the time it becomes the data root.
  MembershipWindowsTest() { engine::DataFolder::SetRoot(data.Path()); }
  // The URL opener may hold a lambda that refers to a test's local vector, which is gone once the
  // test body ends, so it is cleared here before another test can reach it.
  ~MembershipWindowsTest() override {
    SimulatedStore::SimulateKill();
    engine::Application::SetUrlOpener(nullptr);
  }

  // The order matters: the purchase configuration is saved before the game starts, and
  // subscriptions are opened in the callback handed to the start. Sign-in is then made to fail and
  // a few frames run before the handler must report itself ready. The closing step at the end
  // keeps a window opened by the start itself from being taken for the test's own. A failed ASSERT
  // leaves this helper, not the calling test.
  void StartStore(const std::string& iapConfig = testing_support::PurchaseTesting::StubIapConfig()) {
    CommonDataManager::Instance().SetIapConfig(iapConfig);
    StartGame([] { GameStateManager::Instance().isSubOpen = true; });
    signIn.Fail();
    host.Step(8);
    ASSERT_TRUE(OrvoPurchase::OrvoCommonPurchaseHandler::Instance().IsInit());
    CloseAll();
  }
  void CloseAll() {
    // Covers just the three membership windows, and asks first whether one is showing, so it can
    // be called when nothing is open. Other windows, such as the loading view, are left alone.
    for (WindowID id : {WindowID::WindowID_MemberShipView, WindowID::WindowID_VIPCancelView, WindowID::WindowID_VipSuccess}) {
      if (GameUIUtils::IsShowWindow(id)) GameUIUtils::OnCloseWindow(id);
    }
    host.RunFor(0.5);
  }
  // Without an argument the window gets a null context, which the opening event reports as "tag".
  // The 0.6 seconds let the opening run before anything is read.
  void Open(std::shared_ptr<BaseWindowContextData> context = nullptr) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_MemberShipView, std::move(context));
    host.RunFor(0.6);
    ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_MemberShipView));
  }
  // Returns null both when the window has no object and when no child at any depth has the name,
  // so callers have a single case to handle.
  static engine::GameObject* In(WindowID window, const std::string& name) {
    engine::GameObject* root = GameUIUtils::GetWindowObject(window);
    if (root == nullptr) return nullptr;
    engine::Transform* found = root->transform().FindDeep(name);
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  static std::string Text(const std::string& name) {
    engine::GameObject* object = In(WindowID::WindowID_MemberShipView, name);
    auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
    // A missing object or label gives a readable marker instead of a crash, so the failed
    // comparison prints what went wrong.
    return label != nullptr ? label->Text() : "<no label>";
  }
  static bool Shown(const std::string& name) {
    engine::GameObject* object = In(WindowID::WindowID_MemberShipView, name);
    // A missing object counts as not shown, so false covers both an absent object and one that is
    // switched off.
    return object != nullptr && object->ActiveSelf();
  }
  void Tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    // The tap goes in at the object's screen position instead of calling its handler, so the
    // object must really be reachable there.
    host.Tap(ScreenOf(*object));
  }
  // SKYPORT_SHOP_SHOTS=<dir> keeps a picture of the screen.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("SKYPORT_SHOP_SHOTS");
    // With the variable unset or empty no renderer is created. A renderer that is not ready is
    // skipped quietly too, so pictures have no influence on a test's result.
    if (dir == nullptr || *dir == '\0') return;
    engine::OffscreenRenderer renderer;
    if (renderer.IsReady()) renderer.SaveScreenshot(host.runtime(), std::string(dir) + "/" + name + ".png");
  }
  // Copies the recorded events of one name in the order they were logged. Records pile up during a
  // test, so callers compare the count before and after an action, or look at the last one.
  static std::vector<LoggedEvent> Logged(const std::string& name) {
    std::vector<LoggedEvent> found;
    for (const auto& event : testing_support::StatisticsEvents()) {
      if (event.event == name) found.push_back(event);
    }
    return found;
  }

  testing_support::TempDir data;
};

// Remote values are percentages of the normal rate while the labels show the gain: 225 reads as
// 125% faster and 150 as +50%. A block without values gives no bonus at all instead of falling
// back to the defaults. The track and parking places stay at 2 in all three cases.
TEST_F(MembershipWindowsTest, TheBonusesFollowTheBonusModelInForce) {
  StartStore();
  const struct {
    const char* name;
    std::string remoteVip;
    const char* speed;
    const char* offline;
    const char* diamonds;
  } cases[] = {
      {"the default bonuses", "", "Planes fly 50% faster", "Offline earnings +20%", "10 diamonds every day"},
      {"remote bonuses", R"({"vip": {"offline_revenue": 150, "plane_speed": 225, "reward_diamond": 25}})",
       "Planes fly 125% faster", "Offline earnings +50%", "25 diamonds every day"},
      {"a remote block without values", R"({"vip": {}})", "Planes fly 0% faster", "Offline earnings +0%",
       "0 diamonds every day"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The default case has to come first: a parsed block replaces the bonus model and nothing puts
    // the defaults back between rows.
    if (!c.remoteVip.empty()) PurchaseDataManager::Instance().ParseVipConfig(c.remoteVip);
    Open();
    Shot(std::string("membership-") + (c.remoteVip.empty() ? "default" : "remote"));
    EXPECT_EQ(Text("_SpeedLabel"), c.speed);
    EXPECT_EQ(Text("_OfflineLabel"), c.offline);
    EXPECT_EQ(Text("_SpaceLabel"), "+2 track places");
    EXPECT_EQ(Text("_ParkingLabel"), "+2 parking places");
    EXPECT_EQ(Text("_DiamondLabel"), c.diamonds);
    EXPECT_EQ(Text("_ButtonLabel"), "$4.99 / week");
    EXPECT_TRUE(Shown("_ConfirmBtn"));
    EXPECT_FALSE(Shown("_OwnedBtn"));
    CloseAll();
  }
}

// The parameter tells whether the configuration contains a subscription row. Starting the store is
// part of what differs, so the two cases run as separate tests, each with a fresh fixture.
class MembershipPriceTest : public MembershipWindowsTest, public testing::WithParamInterface<bool> {};

TEST_P(MembershipPriceTest, ThePriceIsTheOfferedSubscriptionsOrTheNormalOneWithoutAProduct) {
  const bool withProduct = GetParam();
  auto config = engine::JsonText::Parse(testing_support::PurchaseTesting::StubIapConfig());
  if (withProduct) {
    // This price differs from the $4.99 fallback on purpose; with equal prices the test could not
    // tell the product's own price from the fallback.
    config["subscription_product"][0]["price"] = "$5.99";
  } else {
    config["subscription_product"] = engine::Json::array();
  }
  StartStore(engine::JsonText::Write(config));
  Open();
  EXPECT_EQ(Text("_ButtonLabel"), withProduct ? "$5.99 / week" : "$4.99 / week");
  // The legal notice has to quote the same price as the button, so both are checked.
  EXPECT_NE(Text("_PricacyLabel").find(withProduct ? "$5.99 a week" : "$4.99 a week"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutProduct, MembershipPriceTest, testing::Bool());

TEST_F(MembershipWindowsTest, NewBonusValuesRefreshTheOpenWindow) {
  StartStore();
  Open();
  // The window is already open and is not opened again, so the new text can only come from the
  // window reacting to the change. An offline revenue of 300 percent shows as 300 - 100 = +200%.
  PurchaseDataManager::Instance().ParseVipConfig(R"({"vip": {"offline_revenue": 300, "plane_speed": 150, "reward_diamond": 10}})");
  host.Step(2);
  EXPECT_EQ(Text("_OfflineLabel"), "Offline earnings +200%");
}

// The notice states whole rates where the labels above it state gains: the default speed
// multiplier 1.5 reads as 150% as fast, and the offline multiplier 1.2 as 120% offline earnings.
TEST_F(MembershipWindowsTest, TheLegalNoticeNamesTheTermsWholeNumbersAndOpensItsTwoLinks) {
  StartStore();
  std::vector<std::string> opened;
  engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  Open();
  engine::GameObject* notice = In(WindowID::WindowID_MemberShipView, "_PricacyLabel");
  ASSERT_NE(notice, nullptr);
  auto* label = notice->GetComponent<engine::Label>();
  // The plain text leaves the markup out, so the sentences can be matched without the colour and
  // link codes between the words.
  const std::string plain = label->PlainText();
  EXPECT_NE(plain.find("subscription,  $4.99 a week: planes fly 150% as fast, 2 more track places, 2 more parking "
                       "places, 120% offline earnings and 10 diamonds every day."),
            std::string::npos)
      << plain;
  EXPECT_NE(plain.find("Payment will be charged to Google Play at confirmation of purchase"), std::string::npos);
  EXPECT_TRUE(label->LinksEnabled());
  ASSERT_EQ(label->Parsed().links,
            (std::vector<std::string>{"https://skyportmerge.example/terms", "https://skyportmerge.example/privacy"}));
  for (const auto& segment : label->Parsed().segments) {
    // A segment outside a link has a negative link index. The others point into the list of links
    // and must carry the link colour.
    if (segment.link >= 0) {
      ASSERT_TRUE(segment.color.has_value());
      EXPECT_EQ(*segment.color, engine::Color::FromBytes(0x00, 0x9D, 0xCA));
    }
  }
  // A tap on each link, found under the label's rectangle, opens its address.
  for (const auto& link : label->Parsed().links) {
    SCOPED_TRACE(link);
    const engine::Rect rect = label->LocalRect();
    std::optional<engine::Vec2> at;
    // The label offers no position for a link, so its rectangle is searched in steps of 3 down and
    // 6 across. The first hit fills the optional, which ends both loops at once.
    for (float y = rect.yMin; y < rect.yMax && !at; y += 3.0f) {
      for (float x = rect.xMin; x < rect.xMax && !at; x += 6.0f) {
        // The grid points are local to the label, the link lookup wants world coordinates and the
        // tap wants screen coordinates, hence the two conversions.
        const engine::Vec2 world = notice->transform().TransformPoint({x, y});
        if (label->LinkAt(world) == link) at = world;
      }
    }
    ASSERT_TRUE(at.has_value());
    host.Tap(engine::Screen::WorldToScreen(*at));
    host.Step();
  }
  // Comparing the whole lists proves that a tap opened its address once, in order, and that
  // nothing else was opened.
  EXPECT_EQ(opened, label->Parsed().links);
}

TEST_F(MembershipWindowsTest, AVipSeesTheOwnedButtonInsteadOfBuy) {
  StartStore();
  // The status is set before the window opens, so the buttons are judged on the first build of the
  // window and not on a later refresh.
  CommonDataManager::Instance().SetIsVip(true);
  Open();
  EXPECT_FALSE(Shown("_ConfirmBtn"));
  EXPECT_FALSE(Shown("_LadyuserText"));
  EXPECT_FALSE(Shown("_NonLadyUserText"));
  EXPECT_TRUE(Shown("_OwnedBtn"));
}

// The launch source is logged under an event name of its own, show_sub_install, while the others
// share show_sub_from. An empty optional stands for opening without a context, and the unassigned
// source 3 still logs an event, with the catch-all value.
TEST_F(MembershipWindowsTest, TheOpeningEventNamesWhereTheWindowWasOpenedFrom) {
  StartStore();
  const struct {
    std::optional<std::uint32_t> from;
    const char* event;
    const char* value;
  } cases[] = {
      {std::nullopt, "show_sub_from", "tag"},
      {VIPLogController::LOGIN_FROM_ICON, "show_sub_from", "icon"},
      {VIPLogController::LOGIN_FROM_ADD_ARPON, "show_sub_from", "add_arpon"},
      {VIPLogController::LOGIN_FROM_OFFLINE, "show_sub_from", "offline"},
      {3, "show_sub_from", "Unknowed"},
      {VIPLogController::LOGIN_FROM_LAUNCH, "show_sub_install", "launch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Several rows share an event name, so the count is taken again for each row and must grow by
    // exactly one.
    const std::size_t before = Logged(c.event).size();
    Open(c.from ? std::make_shared<VIPLogModel>(*c.from) : nullptr);
    const auto events = Logged(c.event);
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back().parameterValue, c.value);
    CloseAll();
  }
}

// Follows one purchase from the button on the main screen to the closed success window, with the
// entrance noted at the first tap still present in the purchase event at the end.
TEST_F(MembershipWindowsTest, TheMemberButtonsBuyOnTheSheetMakesAVipAndTheSuccessWindowShows) {
  StartStore();
  Tap(&Hud("_MemberBtn"));
  host.RunFor(0.6);
  ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_MemberShipView));
  EXPECT_EQ(EntranceHelper::SubEntrance, SubEntrance::icon);
  // The sheet's answer is scripted before the tap, because that tap is what leads to the sheet.
  SimulatedStore::Script(SimulatedStore::kPurchaseSheet, {SimulatedStore::kBuy, 2.0});
  Tap(In(WindowID::WindowID_MemberShipView, "_ConfirmBtn"));
  // A single frame is enough for the loading view to appear. Running on at once would skip past
  // it, as the purchase is through after the next four seconds.
  host.Step();
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView));
  host.RunFor(4.0);
  EXPECT_TRUE(PurchaseDataManager::Instance().IsVip());
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_MemberShipView));
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_VipSuccess));
  host.RunFor(0.5);
  Shot("vip-success");
  const auto bought = Logged("buy_sub_from");
  ASSERT_FALSE(bought.empty());
  // This is the entrance recorded when the button was tapped, so nothing on the way through the
  // store may overwrite it.
  EXPECT_EQ(bought.back().parameterValue, "icon");
  Tap(In(WindowID::WindowID_VipSuccess, "_OkBtn"));
  host.RunFor(0.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_VipSuccess));
}

// The cancel window is opened on the main board, so the main flag is set and the event flag stays
// clear. Unlike the membership window, its confirm button shows no loading view on the next frame.
TEST_F(MembershipWindowsTest, TheCancelWindowNotesItsBoardAndBecomesTheSuccessWindowWhenSubscribedAgain) {
  StartStore();
  GameUIUtils::OnShowWindow(WindowID::WindowID_VIPCancelView);
  host.RunFor(0.6);
  ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_VIPCancelView));
  Shot("vip-cancel");
  EXPECT_TRUE(CommonDataManager::Instance().VipCancelShowedInMain());
  EXPECT_FALSE(CommonDataManager::Instance().VipCancelShowedInEvent());
  EXPECT_EQ(EntranceHelper::SubEntrance, SubEntrance::reactive);
  SimulatedStore::Script(SimulatedStore::kPurchaseSheet, {SimulatedStore::kBuy, 2.0});
  Tap(In(WindowID::WindowID_VIPCancelView, "_ConfirmBtn"));
  host.Step();
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView)) << "straight to the sheet";
  host.RunFor(4.0);
  EXPECT_TRUE(PurchaseDataManager::Instance().IsVip());
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_VIPCancelView));
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_VipSuccess));
}

// The daily check as each start runs it, over a saved record.
TEST_F(MembershipWindowsTest, TheAutomaticOfferOpensOnceAUtcDayForANonVipFromUserLevel4) {
  StartStore();
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  // Takes off the seconds since midnight UTC: for 1798372800 the remainder is 43200, which gives
  // 1798329600. One second less is already yesterday, so the rows test the change of calendar day
  // and not a span of 24 hours.
  const std::int64_t todayStart = now - now % 86400;
  // Builds the record through the model's own writer, so the saved text has the shape the manager
  // reads, with the time as a string.
  const auto record = [](bool shown, std::int64_t at) {
    DailyEnterModel model;
    model.HasShowDailyVIP = shown;
    model.DailyEnterTime = std::to_string(at);
    return engine::JsonText::Write(model.ToJson());
  };
  const struct {
    const char* name;
    std::string saved;
    int userLevel;
    bool vip;
    bool subOpen;
    bool opens;
  } cases[] = {
      {"earlier today, not shown yet", record(false, todayStart), 4, false, true, true},
      {"earlier today, shown", record(true, todayStart), 4, false, true, false},
      {"shown yesterday", record(true, todayStart - 1), 4, false, true, true},
      {"shown yesterday, user level 3", record(true, todayStart - 1), 3, false, true, false},
      {"shown yesterday, a VIP", record(true, todayStart - 1), 9, true, true, false},
      {"shown yesterday, subscriptions closed", record(true, todayStart - 1), 9, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CommonDataManager::Instance().SetDailyEnterModel(c.saved);
    NativeDataManager::Instance().SetUserLevel(c.userLevel);
    CommonDataManager::Instance().SetIsVip(c.vip);
    GameStateManager::Instance().isSubOpen = c.subOpen;
    // Reset in each row, or the launch entrance left by an earlier row could satisfy the check
    // below.
    EntranceHelper::SubEntrance = SubEntrance::unkown;
    MembershipManager::Instance().CheckMembershipVidew();
    host.RunFor(0.6);
    EXPECT_EQ(GameUIUtils::IsShowWindow(WindowID::WindowID_MemberShipView), c.opens);
    const DailyEnterModel after =
        DailyEnterModel::FromJson(engine::JsonText::Parse(CommonDataManager::Instance().DailyEnterModel()));
    EXPECT_TRUE(Varkel::TimeUtils::isSameDay(after.GetDailyEnterTime(), now)) << "the day is saved in every case";
    // A record from yesterday starts over with the flag cleared, and opening the offer sets it
    // again. So the rows for level 3, the VIP and closed subscriptions end with false though they
    // were saved with true, while the row already shown today keeps its true.
    EXPECT_EQ(after.HasShowDailyVIP, c.opens || std::string(c.name) == "earlier today, shown");
    if (c.opens) {
      EXPECT_EQ(EntranceHelper::SubEntrance, SubEntrance::launch);
    }
    // A second start the same day finds it shown.
    CloseAll();
    // For the rows that opened nothing the second call stays closed for the row's own reason,
    // since level, VIP status and switch are unchanged.
    MembershipManager::Instance().CheckMembershipVidew();
    host.RunFor(0.6);
    EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_MemberShipView));
  }
}

// All three flags must agree: the first row opens the offer, and the other rows change one flag at
// a time from there.
TEST_F(MembershipWindowsTest, TheFirstLaunchOfferOpensOnlyUnderTheNewRuleBeforeTheSplashCloses) {
  StartStore();
  MembershipManager& membership = MembershipManager::Instance();
  const struct {
    const char* name;
    bool newRule;
    bool switchOn;
    bool splashClosed;
    bool opens;
  } cases[] = {
      {"new rule, switch on, splash open", true, true, false, true},
      {"the splash closed first", true, true, true, false},
      {"the switch off", true, false, false, false},
      {"the old rule", false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty record marks a first entry. It is cleared again in each row because the check
    // stamps the day even when no offer opens, and the next row would otherwise find today's
    // record.
    CommonDataManager::Instance().SetDailyEnterModel("");
    membership.UseNewMembershipRule = c.newRule;
    membership.FirstToOpenMembershipView = c.switchOn;
    membership.CloseSplashView = c.splashClosed;
    EntranceHelper::SubEntrance = SubEntrance::unkown;
    membership.CheckMembershipVidew();
    host.RunFor(0.6);
    EXPECT_EQ(GameUIUtils::IsShowWindow(WindowID::WindowID_MemberShipView), c.opens);
    // Compares two truth values, so a row that opens nothing must also leave the entrance
    // untouched.
    EXPECT_EQ(EntranceHelper::SubEntrance == SubEntrance::first_launch, c.opens);
    EXPECT_FALSE(CommonDataManager::Instance().DailyEnterModel().empty()) << "the first day is stamped";
    CloseAll();
  }
}

// The opening tutorial's lines and hand point at the board under the
// window: the offer waits for the tutorial's end, then opens.
TEST_F(MembershipWindowsTest, TheFirstLaunchOfferWaitsForTheOpeningTutorialsEnd) {
  StartStore();
  MembershipManager& membership = MembershipManager::Instance();
  CommonDataManager::Instance().SetDailyEnterModel("");
  // Marks the tutorial as still to come. The other flags are those of the row that opens the offer
  // in the test above, so the tutorial alone holds it back.
  CommonDataManager::Instance().SetInitGuideHadShow(false);
  membership.UseNewMembershipRule = true;
  membership.FirstToOpenMembershipView = true;
  membership.CloseSplashView = false;
  EntranceHelper::SubEntrance = SubEntrance::unkown;
  membership.CheckMembershipVidew();
  // Two seconds is well beyond the 0.6 in which the window opens elsewhere, so its absence means
  // waiting and not slowness.
  host.RunFor(2.0);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_MemberShipView));

  // The check is not called again: the earlier call is still pending, and the end of the tutorial
  // lets it go on.
  GuideManager_S::Instance().SetHadShowInitGuideView(true);
  host.RunFor(0.6);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_MemberShipView));
  EXPECT_EQ(EntranceHelper::SubEntrance, SubEntrance::first_launch);
  // The flag is checked in the manager's record and then in the saved text, since a change made
  // after the wait has to be written out a second time.
  EXPECT_TRUE(membership.DailyRecord().HasShowDailyVIP);
  EXPECT_NE(CommonDataManager::Instance().DailyEnterModel().find("true"), std::string::npos)
      << "the shown offer is saved: " << CommonDataManager::Instance().DailyEnterModel();
}

TEST_F(MembershipWindowsTest, TheLadyUserButtonsStayHiddenAndEachOpensItsWindow) {
  StartStore();
  auto* button = Hud("LadyUserVIPButton").GetComponent<LadyUserVIPButton>();
  ASSERT_NE(button, nullptr);
  // Starts the check by hand and waits half a second longer than its delay, so the buttons are
  // judged after the check has run and not before it.
  button->StartRoutine(button->CheckLadyUserBtn());
  host.RunFor(LadyUserVIPButton::CHECK_DELAY_SECONDS + 0.5);
  EXPECT_FALSE(Hud("_LadyUserVIPBtn").ActiveSelf()) << "the player is no lady user";
  EXPECT_FALSE(Hud("_LimmittedOfferBtn").ActiveSelf());

  const std::size_t before = Logged("show_sub_install").size();
  button->OnClickLadyUserVIPBtn();
  host.RunFor(0.6);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_MemberShipView));
  EXPECT_EQ(EntranceHelper::SubEntrance, SubEntrance::lady_user);
  // The two notes of origin differ here: the entrance says lady_user, while the window's opening
  // event is the one used for a launch.
  EXPECT_EQ(Logged("show_sub_install").size(), before + 1) << "opened as from the launch";
  CloseAll();
  button->OnClickLimmittedOfferBtn();
  host.RunFor(0.6);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_LadyUserIAPView));
}

// The fine print stays the fixed English legal text; its two links speak the
// player's language.
TEST(MembershipNotice, TheTwoLinksReadInThePlayersLanguage) {
  // The notice is built by a static function from a price and a bonus model, so neither a store
  // nor an open window is needed, just a host of its own.
  engine::HeadlessHost host;
  const struct {
    const char* language;
    const char* terms;
    const char* privacy;
  } kCases[] = {{"English", "Terms of use", "Privacy Policy"},
                {"French", "Conditions d'utilisation", "Politique de confidentialité"},
                {"German", "Nutzungsbedingungen", "Datenschutzerklärung"},
                {"Chinese", "使用条款", "隐私政策"},
                {"Japanese", "利用規約", "プライバシーポリシー"}};
  for (const auto& c : kCases) {
    engine::Localization::SetLanguage(c.language);
    const std::string text = MemberShipView::PrivacyText("$4.99", VIPBonusModel{});
    // The bracket right after the words ties the match to a spot where markup follows, so the same
    // words in running prose would not count.
    EXPECT_NE(text.find(std::string(c.terms) + "["), std::string::npos) << c.language << ": " << text;
    EXPECT_NE(text.find(std::string(c.privacy) + "["), std::string::npos) << c.language << ": " << text;
    EXPECT_NE(text.find("Payment will be charged to Google Play"), std::string::npos) << c.language;
  }
}

}  // namespace
