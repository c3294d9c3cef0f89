/*
 * Starts the game once per test and locale, opens one window after another and inspects the labels
 * found in its object tree. The locale reaches the game through the LC_ALL environment variable,
 * so it has to be set before the game starts. Each test calls Start first and Open next, then
 * reads the returned window. Problems are collected as lines of text and compared with an empty
 * string, so a failure lists every offending label at once.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/resource/FontMetrics.h"
#include "engine/resource/Fonts.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "rewards/SuppliesViewModel.h"
#include "support/KeptShot.h"
#include "ui/GameUIUtils.h"
#include "ui/UILocalize.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;

// The posix name goes into LC_ALL; language is the name Localization reports for it. The language
// also becomes part of test and picture names, so keep it to plain letters.
struct Locale {
  const char* posix;
  const char* language;
};

// Named in test listings by its language, not by its bytes.
void PrintTo(const Locale& locale, std::ostream* out) { *out << locale.language; }

// Every TEST_P of the suite runs once per row: four tests and five rows make twenty cases.
constexpr Locale kLocales[] = {{"en_US.UTF-8", "English"},
                               {"fr_FR.UTF-8", "French"},
                               {"de_DE.UTF-8", "German"},
                               {"zh_CN.UTF-8", "Chinese"},
                               {"ja_JP.UTF-8", "Japanese"}};

// The real game started on a device of one language, the plane level high
// enough for the supplies; each case opens a window and reads every label it
// shows as the player sees it.
class WindowsInEveryLanguageTest : public MainScreenFixture, public testing::WithParamInterface<Locale> {
 protected:
  // Set in the constructor so that the variable is in place before Start launches the game. The
  // destructor removes it again, or later tests in the same process would inherit the last
  // language.
  WindowsInEveryLanguageTest() { setenv("LC_ALL", GetParam().posix, 1); }
  ~WindowsInEveryLanguageTest() override { unsetenv("LC_ALL"); }

  // The plane levels are stored before StartGame so that the game comes up with them. The closing
  // assertion proves that the locale took effect; without it a game that fell back to another
  // language could pass the glyph checks.
  void Start() {
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(8);
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(8);
    PlainWindows({WindowID::WindowID_DiamondShopView});
    StartGame();
    GameStateManager::Instance().HasSyncTimeSuccess = true;
    ASSERT_EQ(engine::Localization::Language(), GetParam().language);
  }
  // Steps at most 60 frames until the window counts as shown, then runs one more second before
  // anything is read. The window is looked up only after that wait. The data is moved into the
  // request, and leaving it out opens the window with a null context.
  engine::GameObject& Open(WindowID id, std::shared_ptr<BaseWindowContextData> data = nullptr) {
    GameUIUtils::OnShowWindow(id, std::move(data));
    for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(id); ++frame) host.Step();
    host.RunFor(1.0);
    engine::GameObject* window = GameUIUtils::GetWindowObject(id);
    EXPECT_NE(window, nullptr);
    // The running number keeps two openings of one window apart: the supplies test in French
    // yields names starting with "French-" and ending in "-1" and "-2".
    testing_support::KeepShot(host.runtime(), "SKYPORT_LANGUAGE_SHOTS",
                              std::string(GetParam().language) + "-" + std::to_string(static_cast<int>(id)) + "-" +
                                  std::to_string(++shots));
    return *window;
  }

  // Counted per test, since googletest builds a new fixture object for each one.
  int shots = 0;

  // Every shown label whose font has no glyph for some of its characters
  // (the player sees empty boxes there), with those characters.
  static std::vector<std::string> LabelsWithBoxes(engine::GameObject& root) {
    std::vector<std::string> found;
    for (engine::Label* label : root.GetComponentsInChildren<engine::Label>()) {
      // Hidden and empty labels draw nothing, so a missing glyph there would not reach the player.
      if (!label->gameObject().ActiveInHierarchy() || label->PlainText().empty()) continue;
      // The font is looked up per label by its resolved name and size, because labels of one
      // window may use different fonts.
      const auto font = engine::FontMetrics::Get(engine::Fonts::Resolve(label->FontName()), label->FontSize());
      const std::u32string missing = font->MissingGlyphs(label->PlainText());
      if (!missing.empty()) {
        found.push_back(label->gameObject().Name() + ": \"" + label->PlainText() + "\" lacks \"" +
                        engine::Utf8::Encode(std::vector<char32_t>(missing.begin(), missing.end())) + "\"");
      }
    }
    return found;
  }
};

// An empty list gives an empty string, which lets the tests compare with "" and have googletest
// print the whole list on failure.
std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

TEST_P(WindowsInEveryLanguageTest, TheSpeedUpWindowDrawsEveryCharacterItShows) {
  Start();
  engine::GameObject& window = Open(WindowID::WindowID_SpeedUpView);
  EXPECT_EQ(Lines(LabelsWithBoxes(window)), "");
}

// The subtitle, on however many lines its language takes, ends above the
// picture under it.
TEST_P(WindowsInEveryLanguageTest, TheSpeedUpSubtitleEndsAboveItsPicture) {
  Start();
  engine::GameObject& window = Open(WindowID::WindowID_SpeedUpView);
  // Both objects are found by their names in the window template, so renaming them there breaks
  // this test.
  auto* subtitle = window.transform().FindDeep("DescLabel")->gameObject().GetComponent<engine::Label>();
  auto* picture = window.transform().FindDeep("_Mask")->gameObject().GetComponent<engine::Widget>();
  const engine::TextLayout& layout = subtitle->Layout();
  // Guards the index below: with no lines, size() - 1 would wrap round to a huge number.
  ASSERT_FALSE(layout.lines.empty());
  const engine::Vec2 lastLine = subtitle->LineOrigin(layout.lines.size() - 1);
  // The last line's origin less one line height gives the foot of the text. Both edges are
  // converted to world space because label and picture have their own local coordinates; y grows
  // upwards, so the greater value is the higher one.
  const float textBottom = subtitle->transform().TransformPoint({0.0f, lastLine.y - layout.lineHeight}).y;
  const float pictureTop = picture->transform().TransformPoint({0.0f, picture->LocalRect().yMax}).y;
  EXPECT_GT(textBottom, pictureTop) << layout.lines.size() << " lines of \"" << subtitle->Text() << "\"";
}

TEST_P(WindowsInEveryLanguageTest, TheSuppliesWindowDrawsEveryCharacterOnBothTabs) {
  Start();
  // The flag picks the tab: false opens on the boxes, true on the cards.
  engine::GameObject& boxes = Open(WindowID::WindowID_SuppliesView, std::make_shared<SuppliesViewModel>(false, ""));
  EXPECT_EQ(Lines(LabelsWithBoxes(boxes)), "") << "the boxes";
  GameUIUtils::OnCloseWindow(WindowID::WindowID_SuppliesView);
  // Lets the closing finish, so that the second Open starts without the first window.
  host.RunFor(1.0);
  engine::GameObject& cards = Open(WindowID::WindowID_SuppliesView, std::make_shared<SuppliesViewModel>(true, ""));
  EXPECT_EQ(Lines(LabelsWithBoxes(cards)), "") << "the cards";
}

// The leaderboard speaks the player's language: every text of the table it
// shows is the language's own, drawn with glyphs the font has.
TEST_P(WindowsInEveryLanguageTest, TheLeaderboardShowsItsTextsInTheLanguage) {
  Start();
  engine::GameObject& window = Open(WindowID::WindowID_RankView);
  EXPECT_EQ(Lines(LabelsWithBoxes(window)), "");
  std::vector<std::string> notLocalized;
  for (UILocalize* localize : window.GetComponentsInChildren<UILocalize>()) {
    auto* label = localize->gameObject().GetComponent<engine::Label>();
    if (label == nullptr || !localize->gameObject().ActiveInHierarchy()) continue;
    // Keys that the table lacks, or that hold the split mark, have no single table entry to
    // compare the label with.
    if (!engine::Localization::Exists(localize->key) || localize->key.find(UILocalize::SPLIT_STR) != std::string::npos) {
      continue;
    }
    if (label->Text() != engine::Localization::Get(localize->key)) {
      notLocalized.push_back(localize->key + ": \"" + label->Text() + "\"");
    }
  }
  EXPECT_EQ(Lines(notLocalized), "");
  const std::string title =
      window.transform().FindDeep("TitleLabel")->gameObject().GetComponent<engine::Label>()->Text();
  // The loop above would still pass if a language's table simply held the English text, so the
  // title is also checked against the English word.
  if (std::string(GetParam().language) != "English") {
    EXPECT_NE(title, "Leaderboard");
  }
}

// Cases are named by language because googletest allows only letters, digits and underscores in
// these names, and the locale names contain dots and dashes.
INSTANTIATE_TEST_SUITE_P(Languages, WindowsInEveryLanguageTest, testing::ValuesIn(kLocales),
                         [](const testing::TestParamInfo<Locale>& locale) { return std::string(locale.param.language); });

}  // namespace
