#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/Notification.h"
#include "ui/ObjectNameMap.h"

// What windows, their items and the HUD share: their widgets found by object
// name (below a root, or in a window's name map), showing and hiding them,
// the toast and the taps bound to their handlers.
namespace widgets {

// The root itself when it bears the name, else the first match below it.
engine::GameObject* Find(engine::Transform& root, const char* name);
engine::GameObject* Find(const ObjectNameMap& objects, const std::string& name);

template <typename T>
engine::Ref<T> Part(engine::Transform& root, const char* name) {
  engine::GameObject* object = Find(root, name);
  return object != nullptr ? engine::Ref<T>(object->GetComponent<T>()) : engine::Ref<T>();
}
template <typename T>
engine::Ref<T> Part(const ObjectNameMap& objects, const std::string& name) {
  engine::GameObject* object = Find(objects, name);
  return object != nullptr ? engine::Ref<T>(object->GetComponent<T>()) : engine::Ref<T>();
}

inline engine::Ref<engine::GameObject> Object(engine::Transform& root, const char* name) {
  return engine::Ref<engine::GameObject>(Find(root, name));
}

// Nothing when the object is gone.
void Show(const engine::Ref<engine::GameObject>& object, bool shown);
bool Shown(const engine::Ref<engine::GameObject>& object);
// The same for the object a widget or component sits on.
template <typename T>
void Show(const engine::Ref<T>& part, bool shown) {
  if (T* p = part.Get()) p->gameObject().SetActive(shown);
}

// Closes a toast on screen, then shows this one.
void Toast(const std::string& text);

// Points the sprite of that object, if any, at the scene's atlas.
void SceneAtlas(engine::Transform& root, const char* name);

// A tap goes to the object's Button when it has one (replacing what it
// called before), else to its event listener. Nothing when there is no object.
void OnTap(engine::GameObject* object, std::function<void()> handler);
// The handler runs only while `owner` lives.
template <typename Owner>
void OnTap(const engine::Ref<engine::GameObject>& object, Owner& owner, void (Owner::*handler)()) {
  engine::Ref<Owner> self(&owner);
  OnTap(object.Get(), [self, handler] {
    if (Owner* alive = self.Get()) (alive->*handler)();
  });
}

// The closed tip's type of a CMD_CLOSE_UNLOCKED_TIP_VIEW, or empty.
std::string ClosedTipType(const Varkel::Notification& notification);

// Shows the object from scale 0 with its own scale tween (a button popping in).
void PopIn(const engine::Ref<engine::GameObject>& object);

}  // namespace widgets
