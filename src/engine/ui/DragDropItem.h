#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// An object the player can pick up and drop. While dragged it follows the
// pointer, keeping the offset from where it was grabbed; on release it
// reports the object under the pointer (its surface, or null for none) and
// stays under its parent at the dropped local position until the game moves
// it. Subclasses hook the start and the release. A pause cancels the drag
// without a release: the item stays where it is.
class DragDropItem : public Component, public PointerHandler {
 public:
  bool DragEnabled() const { return dragEnabled_; }
  void SetDragEnabled(bool enabled) { dragEnabled_ = enabled; }
  bool IsDragging() const { return dragging_; }

  // dragEnabled
  void ReadProperties(const Json& props) override;

 protected:
  // After the item has been picked up.
  virtual void OnDragDropStart() {}
  // After the item has moved with the pointer.
  virtual void OnDragDropMove() {}
  // After the item has been let go over `surface` (null: over nothing).
  virtual void OnDragDropRelease(GameObject* /*surface*/) {}
  // The drag stopped without a release (the app paused).
  virtual void OnDragDropCancelled() {}

 private:
  void OnDragStart(const PointerInfo& pointer) final;
  void OnDrag(const PointerInfo& pointer) final;
  void OnDragEnd(const PointerInfo& pointer) final;
  void OnPressCancelled() final;
  bool ClaimsDrag() const final { return dragEnabled_; }

  bool dragEnabled_ = true;
  bool dragging_ = false;
  Vec2 grabOffset_{};
};

}  // namespace engine
