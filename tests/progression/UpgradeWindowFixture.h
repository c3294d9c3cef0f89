#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "support/StartupFixture.h"
#include "ui/WindowID.h"

namespace progression_testing {

// The real game, headless, for the upgrade windows: a store of the older
// generation (first installed as 1.11.0, which offers boosters, stars and
// equipment) or, given no version, a new install; the windows opened through
// the facade, and their objects read and tapped by name.
class UpgradeWindowFixture : public testing_support::StartupFixture {
 protected:
  static constexpr const char* kOlderVersion = "1.11.0";

  // Seeds the store's first-install version, boots and waits until the main
  // window shows.
  void StartGame(const char* firstInstallVersion = kOlderVersion);
  // Opens the window and lets its opening animation end.
  void Open(Varkel::WindowID window);
  void Close(Varkel::WindowID window);

  // An object of the game by name (the first active one found).
  static engine::GameObject* Named(const std::string& name);
  static std::string LabelText(const std::string& name);
  static std::string SpriteName(const std::string& name);
  static bool IsActive(const std::string& name);
  // Taps the middle of the object on screen.
  void TapOn(const std::string& name);
  // Writes the frame to a PNG (for looking at a layout while working on it).
  void Shot(const std::string& file);
};

}  // namespace progression_testing
