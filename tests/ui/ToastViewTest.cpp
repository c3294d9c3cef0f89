/*
 * Opens toasts through the window manager and checks their text and their time on screen. Toast
 * shows the window with a ToastModel, ShownText reads the label back from the live view, and
 * RunUntilClosed steps frames to find the closing time. Times are compared within 0.02 s, since a
 * closing is noticed only after a whole frame.
 */
#include "ui/ToastView.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "SystemWindowFixture.h"
#include "engine/ui/Localization.h"
#include "ui/GameUIUtils.h"
#include "ui/ToastConst.h"
#include "ui/ToastModel.h"

namespace {
using Varkel::WindowID;

class ToastViewTest : public system_windows::SystemWindowFixture {
 protected:
  static void Toast(const std::string& text) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(text));
  }

  static std::string ShownText() {
    auto* view = dynamic_cast<ToastView*>(Varkel::UICenterMasterManager::Instance()->GetGameWindow(
        WindowID::WindowID_ToastView));
    // The marker text makes a comparison fail with a readable message where a null view would
    // crash the test.
    if (view == nullptr || view->NoMoreLabel() == nullptr) return "<none>";
    return view->NoMoreLabel()->Text();
  }
};

TEST_F(ToastViewTest, ShowsItsTextAndClosesAfterTwoAndAHalfSeconds) {
  const double opened = Now();
  Toast(ToastConst::NO_MORE_TRACK);
  EXPECT_EQ(ShownText(), "No Room On The Airline");
  const double closed = RunUntilClosed(WindowID::WindowID_ToastView, 5.0);
  EXPECT_NEAR(closed - opened, 2.5, 0.02);
}

TEST_F(ToastViewTest, OfTwoToastsInOneFrameOnlyTheFirstShows) {
  const double opened = Now();
  Toast(ToastConst::NO_MORE_SPACE);
  Toast(ToastConst::NO_VIDEO);
  EXPECT_EQ(ShownText(), ToastConst::NO_MORE_SPACE);
  Host().RunFor(1.0);
  EXPECT_EQ(ShownText(), ToastConst::NO_MORE_SPACE);
  EXPECT_NEAR(RunUntilClosed(WindowID::WindowID_ToastView, 5.0) - opened, 2.5, 0.02);
}

TEST_F(ToastViewTest, ClosingEarlyStopsTheTimerOfThatToast) {
  Toast(ToastConst::NO_MORE_SPACE);
  Host().RunFor(1.0);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_ToastView);
  // The second toast opens 1.5 s after the first. A timer left over from the first would fire at
  // 2.5 s and close the second after only 1 s.
  Host().RunFor(0.5);
  const double second = Now();
  Toast(ToastConst::NO_VIDEO);
  EXPECT_EQ(ShownText(), ToastConst::NO_VIDEO);
  EXPECT_NEAR(RunUntilClosed(WindowID::WindowID_ToastView, 5.0) - second, 2.5, 0.02);
}

TEST_F(ToastViewTest, ShowsTheTranslationOrTheTextItself) {
  engine::Localization::SetLanguage("Chinese");
  Toast(ToastConst::CHANGE_NAME_FAILED);
  EXPECT_EQ(ShownText(), "修改失败。");
  GameUIUtils::OnCloseWindow(WindowID::WindowID_ToastView);
  Host().Step(10);
  Toast("A message without a row");
  Host().Step();
  EXPECT_EQ(ShownText(), "A message without a row");
}

TEST_F(ToastViewTest, NeedsItsRecord) {
  try {
    GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView);
    // Reached only if nothing was thrown, so a silent return fails the test too.
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "toastModel can not be null");
  }
}

}  // namespace
