/*
 * Forwards an object's pointer events to delegates; Get reuses an existing listener, so handlers
 * from several callers share one component.
 */
#include "engine/ui/EventListener.h"

#include "engine/core/GameObject.h"

namespace engine {

EventListener& EventListener::Get(GameObject& object) {
  if (auto* existing = object.GetComponent<EventListener>()) return *existing;
  return *object.AddComponent<EventListener>();
}

void EventListener::OnPress(bool pressed, const PointerInfo&) {
  if (pressed) {
    onPress.Invoke(gameObject());
  } else {
    onRelease.Invoke(gameObject());
  }
}

}  // namespace engine
