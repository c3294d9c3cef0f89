// The debug window, the config viewer and the user-group picker in the real
// game, headless, on a new install.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "MainScreenFixture.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "foundation/debug/DebugManager.h"
#include "devtools/tools/ConfigView.h"
#include "devtools/tools/DebugView.h"
#include "devtools/tools/OnScreenDebugText.h"
#include "engine/core/Transform.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/RemoteDataManager.h"
#include "store/PurchaseDataManager.h"
#include "ui/GameUIUtils.h"

namespace {

using Varkel::WindowID;

// A line break follows each opening bracket and comma and precedes each closing bracket, with one
// tab per level. The third case pins down the price of ignoring quotes: the comma inside "a,b"
// breaks the string across two lines.
TEST(FormatJson, BreaksAndIndentsInOnePassWithoutTrackingQuotes) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {"{a:[1,2]}", "{\n\ta:[\n\t\t1,\n\t\t2\n\t]\n}"},
      {R"({"k":{"n":1}})", "{\n\t\"k\":{\n\t\t\"n\":1\n\t}\n}"},
      {R"(["a,b"])", "[\n\t\"a,\n\tb\"\n]"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConfigView::FormatJson(c.json), c.expected) << c.json;
}

// Keys are masked at whatever depth they sit, and six letters become eight asterisks, so the mask
// does not give away the length. An empty key stays empty, which still shows that none is
// configured, and text that does not parse comes back unchanged.
TEST(ConfigViewText, ApiKeysAreMasked) {
  EXPECT_EQ(ConfigView::MaskKeys(R"({"sdk":{"admob":{"app_id":"a","api_key":"secret"},"x":{"api_key":""}}})"),
            R"({"sdk":{"admob":{"app_id":"a","api_key":"********"},"x":{"api_key":""}}})");
  EXPECT_EQ(ConfigView::MaskKeys("not json"), "not json");
}

// The argument is in milliseconds: 50 / 1000 gives 0.050.
TEST(DebugViewText, VibrationShowsSecondsWithThreeDecimals) {
  EXPECT_EQ(DebugView::VibrateText(50), "0.050s");
  EXPECT_EQ(DebugView::VibrateText(100), "0.100s");
  EXPECT_EQ(DebugView::VibrateText(0), "0.000s");
}

// Starts the game in its constructor, so each test begins in a running game and only has to open
// the window it needs. The helpers look objects up by name inside one window, which keeps equal
// names in other windows out of the way.
class DebugWindowsTest : public main_screen_testing::MainScreenFixture {
 protected:
  DebugWindowsTest() { StartGame(); }

  void Open(WindowID id) {
    GameUIUtils::OnShowWindow(id);
    host.RunFor(1.0);
  }
  static bool IsOpen(WindowID id) { return GameUIUtils::GetWindowObject(id) != nullptr; }
  // Returns a reference, so there is no null to hand back. A missing window or object throws
  // instead, and GoogleTest reports the text as the failure of that test.
  engine::GameObject& Find(WindowID id, const std::string& name) {
    engine::GameObject* window = GameUIUtils::GetWindowObject(id);
    if (window == nullptr) throw std::runtime_error("the window is not open");
    engine::Transform* found = window->transform().FindDeep(name);
    if (found == nullptr) throw std::runtime_error("the window has no " + name);
    return found->gameObject();
  }
  // Lets half a second of game time pass, so that the effects of the tap are there when the caller
  // looks.
  void Tap(WindowID id, const std::string& name) {
    host.Tap(ScreenOf(Find(id, name)));
    host.RunFor(0.5);
  }
  // A toggle shows its state through its picture, so the sprite name, "on" or "off", is what the
  // player sees.
  std::string SpriteOf(const std::string& toggle) {
    return Find(WindowID::WindowID_DebugView, toggle).GetComponent<engine::Sprite>()->SpriteName();
  }
  // Closes the window fully before opening it again, because the toggles take up changes made
  // elsewhere only when the window opens.
  void Reopen() {
    GameUIUtils::OnCloseWindow(WindowID::WindowID_DebugView);
    host.RunFor(1.0);
    Open(WindowID::WindowID_DebugView);
  }
};

TEST_F(DebugWindowsTest, ATapStoresTheNegationOfWhatTheSwitchReads) {
  Open(WindowID::WindowID_DebugView);
  EXPECT_EQ(SpriteOf("_Offline"), "off");
  EXPECT_EQ(SpriteOf("_Debug"), "off");

  // The master switch is off: the tap stores true, the toggle stays off.
  Tap(WindowID::WindowID_DebugView, "_Offline");
  // StoredValue gives the switch as saved, while OfflineDebug also asks for the master switch.
  // That is why the two disagree here.
  EXPECT_TRUE(DebugManager::Instance().StoredValue(static_cast<int>(DebugName::Offline_Debug_1)));
  EXPECT_FALSE(DebugManager::Instance().OfflineDebug());
  EXPECT_EQ(SpriteOf("_Offline"), "off");

  Tap(WindowID::WindowID_DebugView, "_Debug");
  EXPECT_EQ(SpriteOf("_Debug"), "on");
  EXPECT_TRUE(DebugManager::Instance().OfflineDebug()) << "the stored switch acts at once";
  EXPECT_EQ(SpriteOf("_Offline"), "off") << "the other toggles are redrawn only on reopening";

  Reopen();
  EXPECT_EQ(SpriteOf("_Offline"), "on");
  // Now a tap turns it off.
  Tap(WindowID::WindowID_DebugView, "_Offline");
  EXPECT_FALSE(DebugManager::Instance().StoredValue(static_cast<int>(DebugName::Offline_Debug_1)));
  EXPECT_EQ(SpriteOf("_Offline"), "off");
}

TEST_F(DebugWindowsTest, TestDiamondsNeedTheMasterSwitch) {
  Open(WindowID::WindowID_DebugView);
  const auto before = CurrencyManager::Instance().DiamondCount();
  Tap(WindowID::WindowID_DebugView, "_AddDiamond");
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), before);

  // Set while the window stays open: the button consults the master switch at each tap, so no
  // reopening is needed.
  DebugManager::Instance().SetIsDebug(true);
  Tap(WindowID::WindowID_DebugView, "_AddDiamond");
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), before + DebugView::kTestDiamonds);
}

TEST_F(DebugWindowsTest, TheVipToggleStartsOrEndsMembershipAndClosesTheWindow) {
  Open(WindowID::WindowID_DebugView);
  ASSERT_FALSE(PurchaseDataManager::Instance().IsVip());
  Tap(WindowID::WindowID_DebugView, "_Vip");
  EXPECT_TRUE(PurchaseDataManager::Instance().IsVip());
  host.RunFor(1.0);
  EXPECT_FALSE(IsOpen(WindowID::WindowID_DebugView));

  // The first tap closed the window, so it has to be opened again before the toggle can be read or
  // tapped.
  Open(WindowID::WindowID_DebugView);
  EXPECT_EQ(SpriteOf("_Vip"), "on");
  Tap(WindowID::WindowID_DebugView, "_Vip");
  // Waits one second longer than the delay, so the check does not fall on the moment of change.
  host.RunFor(PurchaseDataManager::kMembershipEndDelaySeconds + 1.0);  // the membership ends after a moment
  EXPECT_FALSE(PurchaseDataManager::Instance().IsVip());
}

TEST_F(DebugWindowsTest, OnlyAWholeNumberSetsTheTopPlaneLevel) {
  Open(WindowID::WindowID_DebugView);
  auto& input = *Find(WindowID::WindowID_DebugView, "_PlaneLevelSetInput").GetComponent<engine::InputField>();
  const int start = InstanceManager::Instance().UserDataManager()->MaxPlaneLevel();
  // The whole text must be a number. Reading only the leading digits would turn "12.5" into 12 and
  // "7a" into 7, and the level would move.
  for (const char* text : {"12.5", "7a", ""}) {
    input.SetValue(text);
    Tap(WindowID::WindowID_DebugView, "_PlaneLevelSetButton");
    EXPECT_EQ(InstanceManager::Instance().UserDataManager()->MaxPlaneLevel(), start) << text;
  }
  // The loop ended on the empty text, and an empty field shows its hint in the same label that
  // otherwise shows the value.
  EXPECT_EQ(input.TextLabel() != nullptr ? input.TextLabel()->Text() : "", "level") << "the hint shows";
  // Typed as a player would: a tap on the field, then the keys.
  Tap(WindowID::WindowID_DebugView, "_PlaneLevelSetInput");
  host.TypeText("7");
  host.Step(2);
  EXPECT_EQ(input.Value(), "7");
  EXPECT_EQ(input.TextLabel()->Text(), "7");
  Tap(WindowID::WindowID_DebugView, "_PlaneLevelSetButton");
  EXPECT_EQ(InstanceManager::Instance().UserDataManager()->MaxPlaneLevel(), 7);
}

TEST_F(DebugWindowsTest, TheSliderSetsTheVibrationInWholeMilliseconds) {
  Open(WindowID::WindowID_DebugView);
  auto& slider = *Find(WindowID::WindowID_DebugView, "_Vibrate").GetComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(slider.Value(), 0.1f) << "10 ms at each start";
  EXPECT_EQ(Find(WindowID::WindowID_DebugView, "_VibrateTimeValue").GetComponent<engine::Label>()->Text(), "0.010s");

  // The full slider stands for 100 ms, as 0.1 gives 10 ms. So 0.505 comes to about 50.5 ms, which
  // is kept as 50 and shown as 0.050s.
  slider.SetValue(0.505f);
  EXPECT_EQ(GameStateManager::Instance().HandheldVibrateMillSeconds, 50);
  EXPECT_EQ(Find(WindowID::WindowID_DebugView, "_VibrateTimeValue").GetComponent<engine::Label>()->Text(), "0.050s");
}

TEST_F(DebugWindowsTest, TheGroupPickerSavesTheChoiceAtOnce) {
  Open(WindowID::WindowID_DebugView);
  auto& list = *Find(WindowID::WindowID_DebugView, "_UserGroup").GetComponent<engine::DropDown>();
  EXPECT_EQ(list.Options(), (std::vector<std::string>{"0", "1", "2", "3"}));
  const std::string shown = std::to_string(CommonDataManager::Instance().UserGroup());
  EXPECT_EQ(Find(WindowID::WindowID_DebugView, "_UserGroup").transform().Find("Label")->gameObject()
                .GetComponent<engine::Label>()->Text(),
            shown);

  // Choosing a value is enough to save it; no button is pressed. The window is then reopened to
  // show that a fresh picker reads the saved group back.
  list.SetValue("2");
  EXPECT_EQ(CommonDataManager::Instance().UserGroup(), 2);
  Reopen();
  EXPECT_EQ(Find(WindowID::WindowID_DebugView, "_UserGroup").GetComponent<engine::DropDown>()->Value(), "2");
}

// As a player would, with a quick click of the window's mouse (its press and
// release reach the game in one frame): the click on the picker opens its
// list, a tap on a row chooses that group and closes the list.
TEST_F(DebugWindowsTest, AClickOnTheGroupPickerOpensItsListAndATapOnARowChoosesIt) {
  Open(WindowID::WindowID_DebugView);
  auto& list = *Find(WindowID::WindowID_DebugView, "_UserGroup").GetComponent<engine::DropDown>();

  const engine::Vec2 picker = ScreenOf(Find(WindowID::WindowID_DebugView, "_UserGroup"));
  host.PointerDown(picker);
  host.PointerUp(picker);
  host.RunFor(0.5);

  // Stops the test if the list stayed closed, because the next step goes through the list object
  // to find a row.
  ASSERT_TRUE(list.IsOpen()) << "the list opens";
  // Rows are named after their option, so "3" is the row for group 3.
  engine::Transform* row = list.List()->transform().Find("3");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->gameObject().ActiveInHierarchy());
  host.Tap(ScreenOf(row->gameObject()));
  host.RunFor(0.5);
  EXPECT_FALSE(list.IsOpen());
  EXPECT_EQ(list.Value(), "3");
  EXPECT_EQ(CommonDataManager::Instance().UserGroup(), 3);
}

// Switching the debug text on shows its strip at once, before any line has
// come; switched off it goes.
TEST_F(DebugWindowsTest, TheDebugTextSwitchShowsItsStripAtOnce) {
  // The text switch depends on the master switch, so that one goes on first. Otherwise the tap
  // could store the switch without the strip appearing.
  DebugManager::Instance().SetIsDebug(true);
  Open(WindowID::WindowID_DebugView);
  ASSERT_FALSE(OnScreenDebugText::Shown());

  Tap(WindowID::WindowID_DebugView, "_LogDebug");
  EXPECT_TRUE(DebugManager::Instance().WidgetLogDebug());
  EXPECT_TRUE(OnScreenDebugText::Shown()) << "no line has come yet";
  OnScreenDebugText::Log("a line");
  EXPECT_EQ(OnScreenDebugText::Lines().back(), "a line");

  Tap(WindowID::WindowID_DebugView, "_LogDebug");
  EXPECT_FALSE(OnScreenDebugText::Shown());
}

TEST_F(DebugWindowsTest, TheServerSwitchOpensTheViewerWhichFallsBackToTheLocalAdsConfig) {
  DebugManager::Instance().SetIsDebug(true);
  DebugManager::Instance().SetWidgetLogDebug(true);
  // Having no ads config forces the fall back to the local one. The interstitial config is set to
  // a small known text, so that its formatted form can be compared in full further down.
  RemoteDataManager::Instance().AdsConfig = std::nullopt;
  RemoteDataManager::Instance().InterstitialAdsConfig = R"({"sdk_config":{"admob":{"api_key":"k"}}})";
  Open(WindowID::WindowID_DebugView);

  Tap(WindowID::WindowID_DebugView, "_ShowServer");
  host.RunFor(1.0);
  ASSERT_TRUE(IsOpen(WindowID::WindowID_ConfigView));
  const std::string video = Find(WindowID::WindowID_ConfigView, "_Label_Config").GetComponent<engine::Label>()->Text();
  EXPECT_NE(video.find("\"video_config\":{\n"), std::string::npos) << video.substr(0, 200);
  ASSERT_FALSE(OnScreenDebugText::Lines().empty());
  // With a start position of 0, rfind tests only for a prefix, so the config text that follows the
  // message does not matter.
  EXPECT_EQ(OnScreenDebugText::Lines().back().rfind("初始化配置为空,加载本地配置: ", 0), 0u);

  Tap(WindowID::WindowID_ConfigView, "_InterialConfig");
  // Shows masking and layout together: the key "k" becomes eight asterisks, and each level is
  // indented by four spaces in the label, where FormatJson itself writes tabs.
  EXPECT_EQ(Find(WindowID::WindowID_ConfigView, "_Label_Config").GetComponent<engine::Label>()->Text(),
            "{\n    \"sdk_config\":{\n        \"admob\":{\n            \"api_key\":\"********\"\n        }\n    }\n}");
  // The background marks the chosen tab, so it must have moved to the height of the button just
  // tapped.
  EXPECT_FLOAT_EQ(Find(WindowID::WindowID_ConfigView, "_ConfigBgTrtansform").transform().LocalPosition().y,
                  Find(WindowID::WindowID_ConfigView, "_InterialConfig").transform().LocalPosition().y);

  Tap(WindowID::WindowID_ConfigView, "_Close");
  host.RunFor(1.0);
  EXPECT_FALSE(IsOpen(WindowID::WindowID_ConfigView));
  // Closing the viewer also turns off the switch that opened it, so the switch does not stay on
  // with no viewer showing.
  EXPECT_FALSE(DebugManager::Instance().ShowServerConfig());
}

}  // namespace
