/*
 * Finds tutorial targets on the main window by name and turns the named airport object into cell
 * lookups and a track test. Each call searches the window's current object map again and nothing
 * is cached, so a null result means only that the object is not there at this moment.
 */
#include "quests/GuideBoard.h"

#include "board/Airport.h"
#include "engine/core/Transform.h"
#include "ui/GameUIUtils.h"

namespace guide_board {

// Null both when the window gives no object map and when the map has no such name.
engine::GameObject* MainObject(std::string_view name) {
  const auto objects = GameUIUtils::GetWindowAllObjects(Varkel::WindowID::WindowID_MainView);
  if (!objects) return nullptr;
  const auto found = objects->find(std::string(name));
  return found != objects->end() ? found->second.Get() : nullptr;
}

Airport* MainAirport() {
  engine::GameObject* holder = MainObject(AIRPORT_NAME);
  return holder != nullptr ? holder->GetComponent<Airport>() : nullptr;
}

engine::GameObject* Cell(int cell) {
  const Airport* airport = MainAirport();
  if (airport == nullptr) return nullptr;
  const auto found = airport->AirportDic().find(cell);
  return found != airport->AirportDic().end() ? found->second.Get() : nullptr;
}

// The bounds themselves are outside: with left -3 and right 3, x = 2.9 passes and x = 3 does not.
bool InsideTrack(engine::Vec2 world) {
  const engine::GameObject* topLeft = MainObject("TopLeft");
  const engine::GameObject* topRight = MainObject("TopRight");
  const engine::GameObject* bottomLeft = MainObject("BottomLeft");
  if (topLeft == nullptr || topRight == nullptr || bottomLeft == nullptr) return false;
  const float left = topLeft->transform().WorldPosition().x;
  const float right = topRight->transform().WorldPosition().x;
  const float top = topLeft->transform().WorldPosition().y;
  const float bottom = bottomLeft->transform().WorldPosition().y;
  return left < world.x && world.x < right && bottom < world.y && world.y < top;
}

}  // namespace guide_board
