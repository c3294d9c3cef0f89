/*
 * Turns a test's short plane list into the saved dictionary, letting UserOwnedPlane write each
 * entry so the format follows the game's own.
 */
#include "support/SavedPlanes.h"

#include "board/UserOwnedPlane.h"
#include "engine/json/JsonText.h"

namespace testing_support {

std::string SavedPlanesJson(const std::vector<SavedPlane>& planes) {
  engine::Json json = engine::Json::object();
  for (const SavedPlane& saved : planes) {
    UserOwnedPlane plane;
    plane.OwnedPlaneLevel = saved.level;
    plane.OwnedPlanePos = saved.cell;
    plane.IsInPlay = saved.flying;
    // A plane in cell 5 is stored under "5"; a later plane with the same cell replaces the earlier
    // one.
    json[std::to_string(saved.cell)] = plane.ToJson();
  }
  return engine::JsonText::Write(json);
}

}  // namespace testing_support
