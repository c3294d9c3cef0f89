#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Airport.h"
#include "board/PlaneFlyItem.h"
#include "board/PlaneItem.h"
#include "board/UserDataManager.h"
#include "engine/core/Vec2.h"
#include "support/SavedPlanes.h"
#include "support/StartupFixture.h"

namespace board_view_testing {

// The real game, headless, with its main window and the board on it: the
// test saves planes before the start, starts the game, and then drags, taps
// and shakes through the engine's input as a player would. Bus notifications
// of the board's ids are counted by name.
class BoardViewFixture : public testing_support::StartupFixture {
 protected:
  BoardViewFixture();
  ~BoardViewFixture() override;

  using SavedPlane = testing_support::SavedPlane;
  // Before StartGame: the board's saved planes, user level and VIP state.
  void SavePlanes(const std::vector<SavedPlane>& planes);
  void SaveUserLevel(int level);

  // Boots the game, waits for the main window and the board's first frame,
  // then lets `settle` seconds pass (the saved planes appear meanwhile). No
  // present boxes drop during the test.
  void StartGame(double settle = 3.0);

  Airport& Board() const;
  UserDataManager& Planes() const;
  PlaneItem& Item(int cell) const;
  PlaneFlyItem& Flight(int cell) const;
  // Where an object is on screen, in target pixels.
  static engine::Vec2 ScreenOf(const engine::GameObject& object);
  static engine::Vec2 ScreenOfCell(int cell);
  // A point of the runway between the cells: inside the launch rectangle,
  // over no cell.
  static engine::Vec2 RunwayGap();
  static engine::Vec2 TrashPoint();
  // The bottom corner of the screen: no cell, plane, runway or trash.
  static engine::Vec2 Elsewhere();

  // Drags the parked plane of a cell to a screen point and lets it settle.
  void DragCellTo(int cell, engine::Vec2 to);
  void TapCell(int cell);

  // "L<level>@<cell>" (with "*" when flying), in dictionary order.
  std::vector<std::string> PlaneList() const;
  std::string SpriteOf(const engine::GameObject* object) const;
  int Count(std::uint32_t id) const;
  std::vector<std::string> OneShots() const;
  double BoardStartTime() const { return boardStart; }

  std::vector<std::uint32_t> busJournal;
  double boardStart = -1.0;
};

}  // namespace board_view_testing
