#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// Lets code listen to the UI events of any object with a collider without a
// component of its own: EventListener::Get(object).onClick.Add(...). Every
// delegate passes the listener's object first; drop, drag-over and drag-out
// pass the dragged object second.
class EventListener : public Component, public PointerHandler {
 public:
  EventListener() = default;
  // A copy listens to nothing: handlers belong to the code that added them.
  EventListener(const EventListener& other) : Component(other) {}

  // The object's listener, added when it has none.
  static EventListener& Get(GameObject& object);

  Delegate<void(GameObject&)> onClick;
  Delegate<void(GameObject&)> onPress;
  Delegate<void(GameObject&)> onRelease;
  Delegate<void(GameObject&)> onLongPress;
  Delegate<void(GameObject&)> onDragStart;
  Delegate<void(GameObject&, Vec2)> onDrag;  // the world movement
  Delegate<void(GameObject&)> onDragEnd;
  Delegate<void(GameObject&, GameObject&)> onDrop;
  Delegate<void(GameObject&, GameObject&)> onDragOver;
  Delegate<void(GameObject&, GameObject&)> onDragOut;
  Delegate<void(GameObject&, float)> onScroll;

 private:
  void OnPress(bool pressed, const PointerInfo& pointer) override;
  void OnClick() override { onClick.Invoke(gameObject()); }
  void OnLongPress() override { onLongPress.Invoke(gameObject()); }
  void OnDragStart(const PointerInfo&) override { onDragStart.Invoke(gameObject()); }
  void OnDrag(const PointerInfo& pointer) override { onDrag.Invoke(gameObject(), pointer.worldDelta); }
  void OnDragEnd(const PointerInfo&) override { onDragEnd.Invoke(gameObject()); }
  void OnDrop(GameObject& dragged) override { onDrop.Invoke(gameObject(), dragged); }
  void OnDragOver(GameObject& dragged) override { onDragOver.Invoke(gameObject(), dragged); }
  void OnDragOut(GameObject& dragged) override { onDragOut.Invoke(gameObject(), dragged); }
  void OnScroll(float delta) override { onScroll.Invoke(gameObject(), delta); }
};

}  // namespace engine
