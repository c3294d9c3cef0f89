#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/ObjectNameMap.h"

// The widgets of a window or item, found by object name in its name map, and
// taps bound to its handlers. A tap goes to the object's Button when it has
// one (replacing what it called before), else to its event listener.
class NamedObjects {
 public:
  static engine::GameObject* Object(const ObjectNameMap& objects, const std::string& name);

  template <typename T>
  static T* Component(const ObjectNameMap& objects, const std::string& name) {
    engine::GameObject* object = Object(objects, name);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // The handler runs only while `owner` lives.
  template <typename Owner>
  static void OnClick(engine::GameObject* object, Owner& owner, void (Owner::*handler)()) {
    engine::Ref<Owner> self(&owner);
    OnClick(object, [self, handler] {
      if (Owner* alive = self.Get()) (alive->*handler)();
    });
  }
  static void OnClick(engine::GameObject* object, std::function<void()> handler);
};
