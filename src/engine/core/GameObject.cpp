/*
 * Answers whether scene objects are active and which components they carry, and leaves creation,
 * registration and lifecycle callbacks to the current Runtime. Active state is cached against one
 * version counter shared by all objects, so a change of flag or parent has to raise it before the
 * state is asked again.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject(Key, std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Runtime::Current().CreateObject(std::move(name), parent);
}

namespace {
// Depth-first, parents before children; an inactive object hides its whole subtree, and an empty
// list gives null.
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name, bool byTag) {
  for (const auto& o : list) {
    if (!o->ActiveSelf() || o->IsDestroyed()) continue;
    if ((byTag ? o->Tag() : o->Name()) == name) return o.get();
    if (GameObject* found = FindIn(o->Children(), name, byTag)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) { return FindIn(Runtime::Current().Roots(), name, false); }

GameObject* GameObject::FindWithTag(std::string_view tag) { return FindIn(Runtime::Current().Roots(), tag, true); }

bool GameObject::ActiveInHierarchy() const {
  if (activeKnownAt_ != hierarchyVersion_) {
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->ActiveInHierarchy());
    activeKnownAt_ = hierarchyVersion_;
  }
  return activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent the answer is false both before and after, so no callbacks run.
  const bool was = ActiveInHierarchy();
  activeSelf_ = active;
  // Without this the second question would return the answer just cached.
  ++hierarchyVersion_;
  const bool now = ActiveInHierarchy();
  if (was != now) Runtime::Current().OnActivationChanged(*this, now);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  Runtime::Current().Register(*raw);
  return raw;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) {
  // An object with an inactive ancestor yields nothing, even if its own flag is set.
  if (!includeInactive && !ActiveInHierarchy()) return;
  out.push_back(this);
  for (const auto& child : children_) {
    if (includeInactive || child->activeSelf_) child->CollectSubtree(out, includeInactive);
  }
}

}  // namespace engine
