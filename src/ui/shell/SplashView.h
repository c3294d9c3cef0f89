#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "ui/SplashType.h"
#include "ui/WindowBase.h"

// The loading screen of the game's start and of every board switch: the
// board's picture (an event board adds its logo), a bar that fills in about
// 2.7 s (fast up to 30 %, then steadily, at any frame rate) with the board's
// sprite riding on it, and silence while it shows. When the bar is full it
// closes once: it offers the start of the board's tutorial, tells the
// membership offer that the splash is gone, closes itself and lets the
// music play again. Opened with a SplashModel; without one it shows the
// main board's screen.
class SplashView : public WindowBase {
 public:
  static constexpr const char* LOADING_SLIDER = "LoadingSlider";
  static constexpr const char* LOADING_FOREGROUND = "LoadingForeground";
  static constexpr const char* LOADING_THUMB = "LoadingThumb";
  static constexpr const char* SPLASH_IMG = "SplashImg";
  static constexpr const char* LOGO_IMG = "LogoImg";
  // Below this bar value the bar fills four times faster.
  static constexpr float FAST_PART = 0.3f;

  bool soundState = false;
  float startTime = 0.0f;
  float flashShowTime = 3.5f;
  bool closeImmediately = false;
  float lastAddTime = 0.0f;
  SplashType currentType = SplashType::EnterMain;

  engine::ProgressBar* LoadingSlider() const { return _LoadingSlider.Get(); }
  engine::TextureWidget* SplashImg() const { return _SplashImg.Get(); }
  engine::TextureWidget* LogoImg() const { return _LogoImg.Get(); }
  engine::Sprite* LoadingThumb() const { return _LoadingThumb.Get(); }
  bool IsClosing() const { return closing; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  void WindowUpdate() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void BindObjects();
  void ShowBoard();
  void CloseSplash();

  engine::Ref<engine::ProgressBar> _LoadingSlider;
  engine::Ref<engine::TextureWidget> _SplashImg;
  engine::Ref<engine::TextureWidget> _LogoImg;
  engine::Ref<engine::Sprite> _LoadingThumb;
  bool closing = false;
};
