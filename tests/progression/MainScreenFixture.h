#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/MoneyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "support/StartupFixture.h"
#include "ui/WindowBase.h"

namespace main_screen_testing {

// A window that does nothing, standing in for the windows the game does not
// have yet (its templates come from PlainWindows).
class PlainWindow : public WindowBase {
 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) override {}
  void OnDestroyWindow() override {}
};

// The real game, headless, on a new install: the main window with its HUD
// and an empty board, no present boxes. The window ids given to PlainWindows
// get a bare template of their own (a PlainWindow) in place of the missing one.
class MainScreenFixture : public testing_support::StartupFixture {
 protected:
  MainScreenFixture();
  ~MainScreenFixture() override;

  // Boots the game and waits until the board runs and the splash has gone;
  // `afterBoot` runs between the boot and the first frame (when the HUD's
  // items have not started yet).
  void StartGame(const std::function<void()>& afterBoot = {});
  static void PlainWindows(std::vector<Varkel::WindowID> ids);

  static MoneyManager& Money();
  // The object of that name in the main window.
  static engine::GameObject& Hud(const std::string& name);
  static std::string LabelText(const std::string& objectName);
  static engine::Vec2 ScreenOf(const engine::GameObject& object);
  // Sets the balance outright and lets the coin label show it.
  static void SetCoins(double mantissa, int units);
};

}  // namespace main_screen_testing
