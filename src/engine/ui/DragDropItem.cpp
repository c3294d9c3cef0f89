#include "engine/ui/DragDropItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

void DragDropItem::OnDragStart(const PointerInfo& pointer) {
  if (!dragEnabled_) return;
  dragging_ = true;
  // The drag starts once the pointer has moved a little: keep the offset from
  // where the item was pressed, so it doesn't jump.
  grabOffset_ = transform().WorldPosition() - Screen::ScreenToWorld(pointer.pressScreen);
  OnDragDropStart();
}

void DragDropItem::OnDrag(const PointerInfo& pointer) {
  if (!dragging_) return;
  transform().SetWorldPosition(pointer.world + grabOffset_);
  OnDragDropMove();
}

void DragDropItem::OnDragEnd(const PointerInfo& pointer) {
  if (!dragging_) return;
  dragging_ = false;
  transform().SetWorldPosition(pointer.world + grabOffset_);
  const UIEventSystem* events = UIEventSystem::Current();
  OnDragDropRelease(events ? events->DropTarget() : nullptr);
}

void DragDropItem::OnPressCancelled() {
  if (!dragging_) return;
  dragging_ = false;
  OnDragDropCancelled();
}

void DragDropItem::ReadProperties(const Json& props) { props::Read(props, "dragEnabled", dragEnabled_); }

}  // namespace engine
