#pragma once

#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// Where the pointer is during a UI event, in target pixels and in world space.
struct PointerInfo {
  Vec2 screen{};
  Vec2 world{};
  // Where the press began.
  Vec2 pressScreen{};
  // Movement since the previous event.
  Vec2 screenDelta{};
  Vec2 worldDelta{};
};

// Implemented by components that take UI events on their object (next to
// Component as a second base). The object of the topmost collider under the
// pointer at the press owns the press: it gets press, release, drag start,
// drag and drag end even when the pointer leaves it, and a click on release
// over it when no drag started. While it is dragged, the objects under it get
// drag-over, drag-out and drop with the dragged object. Only active, enabled
// components are called.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPress(bool /*pressed*/, const PointerInfo& /*pointer*/) {}
  virtual void OnClick() {}
  // Held for the long-press time without a drag; once per press.
  virtual void OnLongPress() {}
  virtual void OnDragStart(const PointerInfo& /*pointer*/) {}
  virtual void OnDrag(const PointerInfo& /*pointer*/) {}
  virtual void OnDragEnd(const PointerInfo& /*pointer*/) {}
  virtual void OnDrop(GameObject& /*dragged*/) {}
  virtual void OnDragOver(GameObject& /*dragged*/) {}
  virtual void OnDragOut(GameObject& /*dragged*/) {}
  virtual void OnScroll(float /*delta*/) {}
  // A pause dropped the press (or drag) in progress: no release, drop or
  // click follows. Handlers reset what they keep about it.
  virtual void OnPressCancelled() {}

  // True for handlers that move the pressed object themselves while it is
  // dragged (a drag item), so an enclosing scroll view leaves the drag alone.
  virtual bool ClaimsDrag() const { return false; }
  // True for handlers that also take the press and drags that start on any
  // object below theirs (a scroll view scrolled by its rows).
  virtual bool TakesDragsFromChildren() const { return false; }
};

}  // namespace engine
