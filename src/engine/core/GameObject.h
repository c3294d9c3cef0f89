#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Runtime;

// A node of the scene: name, tag, layer, active flag, a Transform, ordered
// children and ordered components. The Runtime owns root objects and every
// object owns its children; everything else holds Ref<GameObject>.
class GameObject final : public Object {
 public:
  // Creates an active object at the scene root or under `parent`.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

  // Finds an active object by name anywhere in the scene.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  // The first active, enabled component of the type, in creation order.
  template <typename T>
  static T* FindObjectOfType();
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  // Activation runs Awake (first time) and OnEnable on the subtree that became
  // active; deactivation runs OnDisable and stops its components' routines.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Attaches a new component. Awake (and OnEnable) run inside this call when
  // the object is active in hierarchy, otherwise at its first activation.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component);

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  GameObject* Parent() const { return parent_; }

  // Kept across scene loads (set on the root by DontDestroyOnLoad).
  bool IsPersistent() const { return persistent_; }
  bool IsDestroyed() const { return destroyed_; }

 private:
  friend class Runtime;
  friend class Transform;
  struct Key {};

 public:
  GameObject(Key, std::string name);

 private:
  Component* Attach(std::unique_ptr<Component> component);
  void CollectSubtree(std::vector<GameObject*>& out, bool includeInactive);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // ActiveInHierarchy, asked of every component several times a frame, is
  // kept until an activation or a change of parent anywhere.
  static inline std::uint64_t hierarchyVersion_ = 1;
  mutable std::uint64_t activeKnownAt_ = 0;
  mutable bool activeInHierarchy_ = false;
  bool persistent_ = false;
  bool destroyed_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<GameObject*> objects;
  const_cast<GameObject*>(this)->CollectSubtree(objects, includeInactive);
  std::vector<T*> out;
  for (GameObject* o : objects) {
    for (const auto& c : o->components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  auto all = GetComponentsInChildren<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace engine

#include "engine/core/Runtime.h"

namespace engine {

namespace detail {
// Whether a component's dynamic type is a T, kept per type for each T: the
// scene-wide searches run every frame over every component, and a failed
// dynamic_cast compares type names along the way.
template <typename T>
bool IsA(const Component& c) {
  // A small table by the type's address; two types sharing a slot only ask
  // again.
  struct Answer {
    const std::type_info* type = nullptr;
    bool is = false;
  };
  thread_local std::array<Answer, 256> answers{};
  const std::type_info* type = &typeid(c);
  Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 255];
  if (answer.type != type) answer = {type, dynamic_cast<const T*>(&c) != nullptr};
  return answer.is;
}
}  // namespace detail

template <typename T>
T* GameObject::FindObjectOfType() {
  T* found = nullptr;
  Runtime::Current().ForEachComponent([&](Component& c) {
    if (found || !detail::IsA<T>(c) || !c.IsActiveAndEnabled()) return;
    found = dynamic_cast<T*>(&c);
  });
  return found;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  Runtime::Current().ForEachComponent([&](Component& c) {
    if (!detail::IsA<T>(c) || (!includeInactive && !c.IsActiveAndEnabled())) return;
    out.push_back(dynamic_cast<T*>(&c));
  });
  return out;
}

}  // namespace engine
