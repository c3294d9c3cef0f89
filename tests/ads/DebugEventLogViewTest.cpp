/*
 * Operates the debug log window as a player would, through taps at screen positions, and compares
 * its text with what the log manager returns. The controller opens and dismisses the window, the
 * view listens to the log while it is open, and the drop-downs narrow the text it shows. Input and
 * log changes are followed by a host step before the result is read. The last test renders a frame
 * and counts coloured pixels. All of it is built only when GAME_DEV_TOOLS is defined.
 */
#include <string>

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdsComponentTypes.h"
#include "ads/DebugEventLogController.h"
#include "ads/DebugEventLogManager.h"
#include "ads/DebugEventLogView.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resource/Texture.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"

#ifdef GAME_DEV_TOOLS

namespace {

using OrvoAdsHelper::DebugEventLogController;
using OrvoAdsHelper::DebugEventLogManager;
using OrvoAdsHelper::DebugEventLogView;

// The window over an empty scene, on a log that already holds a few lines
// of both types. Screen positions are target pixels from the bottom left.
class DebugEventLogViewTest : public ads_testing::AdsFixture {
 protected:
  // Recording is switched on before the first event, since events are dropped while it is off. The
  // order of these calls fixes the order of the drop-down options that the tests expect.
  DebugEventLogViewTest() {
    RegisterAdsComponentTypes();
    DebugEventLogManager::EnableDebugLog();
    Log().videoEvent_didRequest(OrvoVideoAdType::admob, "a1");
    Log().videoEvent_didResponse(OrvoVideoAdType::admob, "a1", std::nullopt);
    Log().videoEvent_didRequest(OrvoVideoAdType::vungle, "v1");
    Log().videoEvent_didResponse(OrvoVideoAdType::vungle, "v1", "no fill");
    Log().InterstitialEvent_AdDidRequest(WzInterstitialAdPlatform::fb_an, "i1");
  }
  static DebugEventLogManager& Log() { return DebugEventLogManager::Instance(); }

  DebugEventLogView& Open() {
    DebugEventLogController::ShowDebugView();
    host.Step();
    engine::GameObject* root = DebugEventLogController::DebugView();
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns a reference.
    EXPECT_NE(root, nullptr);
    return *root->GetComponent<DebugEventLogView>();
  }
  // Searches the window that is open now, so the reference must not be kept after the window is
  // dismissed.
  engine::DropDown& Dropdown(const char* name) {
    return *DebugEventLogController::DebugView()->transform().Find(std::string("TopBar/") + name)->gameObject()
                .GetComponent<engine::DropDown>();
  }
  // Opens the drop-down and taps the row with that text.
  void Choose(const char* dropdownName, float x, const std::string& option) {
    engine::DropDown& dropdown = Dropdown(dropdownName);
    // Offsets count from the centre of a 1080 by 1920 screen, so the top bar lies at y = 1840. The
    // x must match the drop-down named, because the tap goes by position alone.
    host.Tap({540.0f + x, 960.0f + 880.0f});
    host.Step();
    ASSERT_TRUE(dropdown.IsOpen());
    const auto& options = dropdown.Options();
    const auto row = std::find(options.begin(), options.end(), option) - options.begin();
    // An unknown option gives a row equal to the size and stops here, before a tap could land
    // below the list.
    ASSERT_LT(row, static_cast<long>(options.size())) << option;
    // The list starts 42 pixels below the bar's centre line and each row is 64 high; the half aims
    // at the middle of the row. Row 1 is therefore tapped at 1840 - 42 - 96 = 1702.
    host.Tap({540.0f + x, 960.0f + 880.0f - 42.0f - 64.0f * (static_cast<float>(row) + 0.5f)});
    host.Step();
  }
  // The bottom bar lies at y = 80, and x picks the button: 130 taps at 670.
  void TapBottom(float x) {
    host.Tap({540.0f + x, 960.0f - 880.0f});
    host.Step();
  }
};

TEST_F(DebugEventLogViewTest, OpensOnceWithTheVideoLogAndTheListsOfWhatWasRecorded) {
  DebugEventLogView& view = Open();
  DebugEventLogController::ShowDebugView();
  // The second call to show the window must not create another one.
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<DebugEventLogView>().size(), 1u);
  EXPECT_EQ(view.ShownText(), Log().VideoLogs());
  EXPECT_EQ(Dropdown("StatusDropdown").Options(), (std::vector<std::string>{"all", "DidRequest", "LoadOK", "LoadFailed"}));
  EXPECT_EQ(Dropdown("PlatformDropdown").Options(), (std::vector<std::string>{"all", "admob", "vungle", "fb_an"}));
  EXPECT_EQ(Dropdown("StatusDropdown").Value(), "all");
}

TEST_F(DebugEventLogViewTest, TheTypeButtonSwitchesBetweenVideoAndInterstitials) {
  DebugEventLogView& view = Open();
  const auto* typeLabel =
      DebugEventLogController::DebugView()->transform().Find("TopBar/TypeLabel")->gameObject().GetComponent<engine::Label>();
  TapBottom(130.0f);
  EXPECT_EQ(view.AdType(), "inters");
  EXPECT_EQ(typeLabel->Text(), "Type:inters");
  EXPECT_EQ(view.ShownText(), Log().IntersitialLogs());
  TapBottom(130.0f);
  EXPECT_EQ(view.AdType(), "video");
  EXPECT_EQ(typeLabel->Text(), "Type:video");
  EXPECT_EQ(view.ShownText(), Log().VideoLogs());
}

TEST_F(DebugEventLogViewTest, ChoosingAStageAndANetworkFiltersTheText) {
  DebugEventLogView& view = Open();
  Choose("StatusDropdown", -95.0f, "DidRequest");
  EXPECT_EQ(view.SelectedStatus(), "DidRequest");
  EXPECT_EQ(view.ShownText(), Log().GetVideoLogs("DidRequest", "all"));
  Choose("PlatformDropdown", 225.0f, "vungle");
  EXPECT_EQ(view.SelectedPlatform(), "vungle");
  // The two choices add up: the stage chosen first still holds when the network is picked, which
  // leaves only v1.
  EXPECT_EQ(view.ShownText(), Log().GetVideoLogs("DidRequest", "vungle"));
  EXPECT_NE(view.ShownText().find("v1"), std::string::npos);
  EXPECT_EQ(view.ShownText().find("a1"), std::string::npos);
}

TEST_F(DebugEventLogViewTest, ANewEntryShowsAtOnceWhileTheListsWaitForTheNextWindow) {
  DebugEventLogView& view = Open();
  Log().videoEvent_didClose(OrvoVideoAdType::applovin, "l1", true);
  host.Step();
  EXPECT_NE(view.ShownText().find("Close, applovin, l1 reward:True"), std::string::npos);
  // The four are "all", admob, vungle and fb_an. The new network is in the log by now, but an open
  // window keeps the options it was opened with.
  EXPECT_EQ(Dropdown("PlatformDropdown").Options().size(), 4u);

  DebugEventLogController::DismissDebugView();
  host.Step();
  Open();
  EXPECT_EQ(Dropdown("PlatformDropdown").Options().back(), "applovin");
}

TEST_F(DebugEventLogViewTest, ALongLogShowsItsLatestLinesFromALineStart) {
  DebugEventLogView& view = Open();
  for (int i = 0; i < 400; ++i) Log().videoEvent_didRequest(OrvoVideoAdType::admob, "id" + std::to_string(i));
  host.Step();
  const std::string shown = view.ShownText();
  // The limit covers the log text; the extra 100 leaves room for the notice put in front, which
  // takes 55 characters with its blank line.
  EXPECT_LE(shown.size(), DebugEventLogView::kMaxShownChars + 100);
  // Searching backwards from position 0 can only match at the very start. The notice must be
  // followed directly by an opening colour tag, which shows that no entry was cut in the middle.
  EXPECT_EQ(shown.rfind("<color=Grey>(earlier lines are left out here)</color>\n\n<color=White>", 0), 0u) << shown.substr(0, 200);
  EXPECT_NE(shown.find("DidRequest, admob, id399</color>\n\n"), std::string::npos);
  EXPECT_EQ(shown.find("id0<"), std::string::npos);
  EXPECT_EQ(DebugEventLogView::ShownPart("short"), "short");
}

TEST_F(DebugEventLogViewTest, TheLogAndConfigButtonsShowTheWholeLogAndTheConfiguration) {
  DebugEventLogView& view = Open();
  Choose("StatusDropdown", -95.0f, "LoadOK");
  DebugEventLogController::ProvidePrettyPrintVideoConfigJson("{\n  \"given\": true\n}");
  TapBottom(-130.0f);
  EXPECT_EQ(view.ShownText(), "{\n  \"given\": true\n}");
  TapBottom(-390.0f);
  // The log button ignores the LoadOK filter chosen earlier and brings back the whole text.
  EXPECT_EQ(view.ShownText(), Log().VideoLogs());
}

TEST_F(DebugEventLogViewTest, ClearingEmptiesTheShownTypeAndKeepsTheLists) {
  DebugEventLogView& view = Open();
  TapBottom(390.0f);
  EXPECT_EQ(view.ShownText(), "");
  EXPECT_TRUE(Log().VideoLogList().empty());
  EXPECT_FALSE(Log().IntersitialLogs().empty());
  EXPECT_EQ(Dropdown("StatusDropdown").Options().size(), 4u);
}

// Both listener counts must fall to zero, because a callback left behind would run on a destroyed
// view. The click recorded at the end would then reach it.
TEST_F(DebugEventLogViewTest, TheCloseButtonDestroysTheWindowAndItStopsListening) {
  Open();
  EXPECT_EQ(Log().VideoLogUpdateEvents().Count(), 1u);
  host.Tap({540.0f + 470.0f, 960.0f + 880.0f});
  host.Step(2);
  EXPECT_EQ(DebugEventLogController::DebugView(), nullptr);
  EXPECT_TRUE(engine::GameObject::FindObjectsOfType<DebugEventLogView>().empty());
  EXPECT_EQ(Log().VideoLogUpdateEvents().Count(), 0u);
  EXPECT_EQ(Log().InterstitialLogUpdateEvents().Count(), 0u);
  Log().videoEvent_didClick(OrvoVideoAdType::admob, "a1");
}

TEST_F(DebugEventLogViewTest, DrawsItsColouredLinesOverTheWholeScreen) {
  engine::OffscreenRenderer renderer;
  ASSERT_TRUE(renderer.IsReady());
  // A bright window at the toast's sorting order under the game's UI root.
  engine::GameObject& uiRoot = engine::UIRoot::Ensure();
  engine::GameObject* toast = engine::GameObject::Create("Toast", &uiRoot);
  // The order of 1100 puts this window among the high layers, so the log window has to draw above
  // it to pass the corner check.
  toast->AddComponent<engine::Panel>()->SetSortingOrder(1100);
  auto* bright = toast->AddComponent<engine::Sprite>();
  bright->SetAtlasPath("Atlas/Common/CommonAtlas");
  bright->SetSpriteName("Mask02");
  bright->SetType(engine::SpriteType::Sliced);
  bright->SetSize({1080.0f, 1920.0f});
  Open();
  renderer.Render(host.runtime());
  const auto frame = renderer.Capture();
  ASSERT_NE(frame, nullptr);
  // Saves a picture for viewing only when the variable names a folder; the checks below do not
  // depend on it.
  if (const char* folder = std::getenv("ADS_DEBUG_LOG_SHOT")) {
    renderer.SaveScreenshot(host.runtime(), std::string(folder) + "/DebugEventLogView.png");
  }
  int red = 0;
  int green = 0;
  int white = 0;
  // The text area, rows counted from the top of the picture.
  for (int y = 180; y < 600; ++y) {
    // Taking every second column is enough for a count and halves the reads. Each comparison adds
    // 0 or 1 to its counter.
    for (int x = 40; x < 1040; x += 2) {
      const engine::Color c = frame->PixelAt(x, y);
      red += c.r > 0.7f && c.g < 0.3f && c.b < 0.3f;
      green += c.g > 0.35f && c.r < 0.2f && c.b < 0.2f;
      white += c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
    }
  }
  // The video log opened here has a line in each colour: white requests, a green load and a red
  // failure. The low bound asks only that each colour is visibly drawn, not for an exact glyph
  // shape.
  EXPECT_GT(red, 20);
  EXPECT_GT(green, 20);
  EXPECT_GT(white, 20);
  // The backdrop covers the bright window up to the corners.
  const engine::Color corner = frame->PixelAt(10, 1000);
  // The three channels can add up to 3, so a sum below 0.6 means a dark pixel.
  EXPECT_LT(corner.r + corner.g + corner.b, 0.6f);
}

}  // namespace

#endif
