/*
 * Shows the "no more space" toast over the main screen in five languages and checks that its
 * background overlaps none of three HUD parts. Text length differs by language, so the pill is
 * measured anew for each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MainScreenFixture.h"
#include "engine/ui/Localization.h"
#include "support/KeptShot.h"
#include "support/WidgetRects.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageConst.h"
#include "ui/ToastConst.h"
#include "ui/ToastModel.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;

// A toast over the main screen, as a full apron shows it: the lap marker and
// the bottom buttons stay readable beside it.
class ToastPlacementTest : public MainScreenFixture {};

TEST_F(ToastPlacementTest, TheFullApronToastLeavesTheLapMarkerAndTheBottomButtonsFree) {
  StartGame();
  for (const char* language : {LanguageConst::English, LanguageConst::Chinese, LanguageConst::French,
                               LanguageConst::German, LanguageConst::Japanese}) {
    engine::Localization::SetLanguage(language);
    GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(ToastConst::NO_MORE_SPACE));
    // The toast needs time to settle before its rectangle is taken; the wait after closing
    // likewise keeps one language's toast out of the next measurement.
    host.RunFor(0.5);
    engine::GameObject* toast = GameUIUtils::GetWindowObject(WindowID::WindowID_ToastView);
    ASSERT_NE(toast, nullptr) << language;
    testing_support::KeepShot(host.runtime(), "SKYPORT_HUD_SHOTS", std::string("toast-") + language);
    const engine::Rect pill = testing_support::WorldRect(toast->transform().FindDeep("Bg")->gameObject());
    for (const char* part : {"PlaneInPlayLabel", "_AdButton", "_ShopButton"}) {
      testing_support::ExpectApart(pill, testing_support::WorldRect(Hud(part)), std::string(language) + " " + part);
    }
    GameUIUtils::OnCloseWindow(WindowID::WindowID_ToastView);
    host.RunFor(0.5);
  }
  // The language is a global setting, so it is put back to English for the tests that follow.
  engine::Localization::SetLanguage(LanguageConst::English);
}

}  // namespace
