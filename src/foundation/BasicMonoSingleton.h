#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/TypeName.h"

namespace foundation {

// The one instance of a manager that must be a component (it needs frames,
// routines or pause callbacks). T derives from the base closed over itself;
// `Family` separates the game's copy from the UI framework's and the ads
// layer's.
//
// Instance() returns the live component if there is one; otherwise the first
// active T in the loaded scenes (left as it is: a hand-placed component dies
// with its scene); otherwise it adds a T to the active object named after the
// type ("SoundManager"), or to a new object of that name, and keeps that
// object across scene loads. Duplicates are tolerated: the first found wins.
// Main thread only.
template <typename T, typename Family>
class BasicMonoSingleton : public engine::Component {
 public:
  static T& Instance() {
    if (T* alive = instance_.Get()) return *alive;
    instance_ = engine::GameObject::FindObjectOfType<T>();
    if (engine::GameObject::FindObjectsOfType<T>().size() >= 2) return *instance_.Get();
    if (instance_.IsNull()) {
      const std::string name = SimpleTypeName<T>();
      engine::GameObject* holder = engine::GameObject::Find(name);
      if (holder == nullptr) holder = engine::GameObject::Create(name);
      T* created = holder->AddComponent<T>();
      instance_ = created;
      engine::DontDestroyOnLoad(*holder);
      return *created;
    }
    return *instance_.Get();
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace foundation
