#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/Notification.h"

// What the HUD items share: their widgets found by object name below the
// item, showing and hiding them, the toast and the item's tap.
namespace hud {

engine::GameObject* Find(engine::Transform& root, const char* name);

template <typename T>
engine::Ref<T> Part(engine::Transform& root, const char* name) {
  engine::GameObject* object = Find(root, name);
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

// Runs the handler on a tap of the object's button while the owner lives.
template <typename Owner>
void OnTap(const engine::Ref<engine::GameObject>& object, Owner& owner, void (Owner::*handler)());
void OnTap(engine::GameObject* object, std::function<void()> handler);

template <typename Owner>
void OnTap(const engine::Ref<engine::GameObject>& object, Owner& owner, void (Owner::*handler)()) {
  engine::Ref<Owner> self(&owner);
  OnTap(object.Get(), [self, handler] {
    if (Owner* alive = self.Get()) (alive->*handler)();
  });
}

// L: the main board's highest plane level (saved account-wide).
int MainSceneMaxLevel();
// M: the current board's highest plane level.
int SceneMaxLevel();
bool TutorialDone();
bool IsMainScene();
bool NewVersion();

// The closed tip's type of a CMD_CLOSE_UNLOCKED_TIP_VIEW, or empty.
std::string ClosedTipType(const Varkel::Notification& notification);

// Shows the object from scale 0 with its own scale tween (a button popping in).
void PopIn(const engine::Ref<engine::GameObject>& object);

}  // namespace hud
