/*
 * Reports a plane dragged over or off the parked picture by sending the name of the object three
 * parents up, and sends nothing for objects without the plane tag.
 */
#include "board/PlaneFixItem.h"

#include <any>
#include <string>
#include <vector>

#include "board/TagConst.h"
#include "engine/core/GameObject.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

void PlaneFixItem::OnDragOver(engine::GameObject& dragged) { Announce(NotifyConst::CMD_PLANE_DRAG_OVER, dragged); }

void PlaneFixItem::OnDragOut(engine::GameObject& dragged) { Announce(NotifyConst::CMD_PLANE_DRAG_OUT, dragged); }

void PlaneFixItem::Announce(std::uint32_t id, const engine::GameObject& dragged) const {
  if (!dragged.CompareTag(TagConst::PLANE)) return;
  const engine::GameObject* cell = &gameObject();
  // Stops early when the parents run out, leaving the cell null.
  for (int up = 0; up < 3 && cell != nullptr; ++up) cell = cell->Parent();
  if (cell == nullptr) return;
  std::vector<std::any> param{cell->Name()};
  Varkel::NotificationController::Instance().SendNotification(id, param);
}
