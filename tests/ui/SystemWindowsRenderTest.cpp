/*
 * Draws the system windows offscreen and judges single pixels, so the tests depend on colour and
 * place and not on an exact picture. Each test opens a window through GameUIUtils, advances the
 * host and then captures a frame.
 */
#include <gtest/gtest.h>

#include "SystemWindowFixture.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resource/Texture.h"
#include "ui/GameUIUtils.h"
#include "ui/LoadingModel.h"
#include "ui/SoundManager.h"
#include "ui/SplashModel.h"
#include "ui/ToastConst.h"
#include "ui/ToastModel.h"

namespace {
using engine::Color;
using Varkel::WindowID;

// What a player sees of the system windows, drawn by the renderer the window
// uses. Picture rows count from the top.
class SystemWindowsOnScreen : public system_windows::SystemWindowFixture {
 protected:
  std::shared_ptr<const engine::Texture> Frame() {
    renderer.Render(Host().runtime());
    return renderer.Capture();
  }

  // Green must lead red and blue by more than 0.2, so white fails although its green is above 0.5.
  static bool IsGreen(Color c) { return c.g > 0.5f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
  static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

  engine::OffscreenRenderer renderer;
};

TEST_F(SystemWindowsOnScreen, TheSplashBarFillsFromTheLeft) {
  ASSERT_TRUE(renderer.IsReady());
  SoundManager::Instance();
  GameUIUtils::OnShowWindow(WindowID::WindowID_SplashView, std::make_shared<SplashModel>(SplashType::LoadingGame));
  Host().RunFor(1.5);
  const auto frame = Frame();
  ASSERT_NE(frame, nullptr);
  // Row 1660: green at column 200 but not at 880 rules out both an empty and a full bar.
  const int barRow = 960 + 700;
  EXPECT_TRUE(IsGreen(frame->PixelAt(200, barRow)));
  EXPECT_FALSE(IsGreen(frame->PixelAt(880, barRow)));
}

TEST_F(SystemWindowsOnScreen, AToastIsADarkPillLowOnTheScreen) {
  ASSERT_TRUE(renderer.IsReady());
  // The pixel is read before the toast opens, as the check is on the drop in brightness.
  const float before = Brightness(Frame()->PixelAt(212, 960 + 420));
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(ToastConst::NO_MORE_SPACE));
  Host().RunFor(0.5);
  EXPECT_LT(Brightness(Frame()->PixelAt(212, 960 + 420)), before - 0.3f);
}

TEST_F(SystemWindowsOnScreen, TheLoadingWindowDimsTheWholeScreen) {
  ASSERT_TRUE(renderer.IsReady());
  const float before = Brightness(Frame()->PixelAt(40, 40));
  GameUIUtils::OnShowWindow(WindowID::WindowID_LoadingView, std::make_shared<LoadingModel>(LoadingType::Ad));
  Host().Step();
  EXPECT_LT(Brightness(Frame()->PixelAt(40, 40)), before - 0.2f);
  // The second point lies near the opposite corner, so a dimmed part of the screen is not enough.
  EXPECT_LT(Brightness(Frame()->PixelAt(1040, 1880)), before - 0.2f);
}

}  // namespace
