#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/render/OffscreenRenderer.h"
#include "MainScreenFixture.h"
#include "ui/WindowID.h"

namespace popup_testing {

// The real game, headless, on a board of saved planes: the test drags and
// taps through the engine's input as a player would and watches which
// windows are asked for and shown, in order. Present boxes never drop.
// SKYPORT_POPUP_SHOTS=<dir> saves a picture at each Shot().
class PopupFixture : public main_screen_testing::MainScreenFixture {
 protected:
  PopupFixture();
  ~PopupFixture() override;

  struct SavedPlane {
    int level;
    int cell;
  };
  // Before StartGame.
  void SavePlanes(const std::vector<SavedPlane>& planes);
  void SaveUserLevel(int level, std::int64_t exp = 0);
  // Starts the game and lets the saved planes appear.
  void StartBoard();

  static UserDataManager& Planes();
  static engine::Vec2 ScreenOfCell(int cell);
  // The object of that name in the window, or null.
  static engine::GameObject* InWindow(Varkel::WindowID window, const std::string& name);
  void Merge(int fromCell, int toCell);
  // Taps a button of a shown window once its opening has ended.
  void TapInWindow(Varkel::WindowID window, const std::string& name);
  // Steps frames until the window shows (false after `seconds`); the time
  // waited is in waited.
  bool WaitForWindow(Varkel::WindowID window, double seconds);
  void Shot(const std::string& name);
  // Steps frames for that long, watching the windows.
  void Run(double seconds);

  // Window requests that reached the pop-up queue, in order.
  std::vector<Varkel::WindowID> requested;

  // Every window shown, by id, in the order shown (each once per showing).
  std::vector<Varkel::WindowID> shown;
  // Bus ids heard of the progress chain (and the apron and track rewards),
  // in order.
  std::vector<std::uint32_t> progress;
  double waited = 0.0;

 private:
  void Watch();

  std::vector<Varkel::WindowID> lastShowing;
  std::vector<Varkel::WindowID> lastQueue;
  engine::OffscreenRenderer renderer;
};

}  // namespace popup_testing
