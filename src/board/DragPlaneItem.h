#pragma once

#include "engine/core/Vec2.h"
#include "engine/tween/Easing.h"
#include "engine/ui/DragDropItem.h"

class PlaneItem;

// The drag and drop of a parked plane (on the plane item's draggable part).
// A drag lifts the plane item above the others and announces the dragged
// plane; the release picks the inventory operation the drop stands for, in
// a fixed order: the tutorial's veto, a cell (move there when free), another
// plane (merge or swap), the launch rectangle between the scene objects
// "TopLeft" and "BottomRight" (launch, unless the track is full), the trash,
// and anything else (back to the cell). The inventory then announces the
// result and the board shows it; every handled drop ends with
// CMD_ON_RELEASE_PLANE.
class DragPlaneItem : public engine::DragDropItem {
 public:
  static constexpr int NORMAL_PANEL_DEPTH = 2;
  static constexpr int DRAG_PANEL_DEPTH = 5;
  static constexpr float BACK_DURATION = 0.2f;
  static constexpr const char* NO_ROOM_ON_THE_AIRLINE = "No Room On The Airline";

  // Flies the part back to its cell's centre in 0.2 s.
  void PlaneBackAnim();
  // The quick start and soft landing of the flights back to a cell and of a
  // swap; the finished tween stays on the part, stopped, until the next one
  // reuses it.
  static engine::Easing BackEasing();
  // The object a drop counts as landing on: the surface itself, or the cell
  // under a plane item's parked part.
  static engine::GameObject* CellSurface(engine::GameObject* surface);
  // Strictly inside the rectangle spanned by the two corners (z ignored).
  static bool ReleaseInTackRect(engine::Vec2 leftTop, engine::Vec2 rightBottom, engine::Vec2 position);

 protected:
  void OnDragDropStart() override;
  void OnDragDropRelease(engine::GameObject* surface) override;
  void OnApplicationPause(bool paused) override;

 private:
  // The plane item two levels up (the part, its group, the item).
  PlaneItem* Item() const;
  void SetItemPanelDepth(int depth) const;
  void HandleRelease(engine::GameObject* surface);
};
