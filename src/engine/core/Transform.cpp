/*
 * Turns each transform's local position, rotation and scale into world values by walking up the
 * parent chain, and back by walking down it. No world value is cached, so a query costs one step
 * per ancestor and reflects the latest local values. Outright position changes and new parents
 * also stamp the transform from one scene-wide counter, which lets callers tell a jump from
 * motion. Reparenting and reordering move the owning pointer between child lists or the runtime's
 * root list.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Vec2 Transform::TransformPoint(Vec2 local) const {
  Vec2 p = local;
  for (const Transform* t = this; t; t = t->Parent()) {
    // Scale, then rotate, then translate: with scale 2, rotation 90 and position (5,0), the point
    // (1,0) becomes (2,0), (0,2) and finally (5,2).
    p = p.Scaled(t->localScale_).Rotated(t->localRotation_) + t->localPosition_;
  }
  return p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  std::vector<const Transform*> chain;
  for (const Transform* t = this; t; t = t->Parent()) chain.push_back(t);
  Vec2 p = world;
  // Undoes the outermost ancestor first, the reverse of TransformPoint, and within each level
  // removes translation, rotation and scale in that order.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform* t = *it;
    p = (p - t->localPosition_).Rotated(-t->localRotation_);
    // An axis scaled to zero has no inverse; it yields 0 instead of an infinity or NaN.
    p = {t->localScale_.x != 0 ? p.x / t->localScale_.x : 0.0f, t->localScale_.y != 0 ? p.y / t->localScale_.y : 0.0f};
  }
  return p;
}

Vec2 Transform::WorldPosition() const {
  const Transform* parent = Parent();
  // localPosition_ is already in the parent's space, so this transform's own scale and rotation
  // play no part.
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetWorldPosition(Vec2 p) {
  const Vec2 before = localPosition_;
  MoveWorldPosition(p);
  // Compared in local space and exactly, so a request that resolves to the same local position
  // leaves the stamp alone.
  if (localPosition_ != before) MarkPlaced();
}

void Transform::MoveWorldPosition(Vec2 p) {
  const Transform* parent = Parent();
  localPosition_ = parent ? parent->InverseTransformPoint(p) : p;
}

namespace {
std::uint64_t g_placementCount = 0;
}

std::uint64_t Transform::PlacementCount() { return g_placementCount; }

// Incremented before use, so the first stamp is 1 and 0 keeps meaning never placed.
void Transform::MarkPlaced() { placedAt_ = ++g_placementCount; }

void Transform::MarkStartedOver(Vec2 motionEnd, Vec2 restart) {
  MarkPlaced();
  // Equal stamps mark the start-over as current; any later MarkPlaced makes them differ and so
  // retires it.
  startOverAt_ = placedAt_;
  startOver_ = {motionEnd, restart};
}

// Ancestors count because placing a parent carries its children along. A count read as 7 is
// exceeded by the next placement, stamped 8.
bool Transform::PlacedSince(std::uint64_t count) const {
  for (const Transform* t = this; t; t = t->Parent()) {
    if (t->placedAt_ > count) return true;
  }
  return false;
}

float Transform::WorldRotation() const {
  float r = 0.0f;
  for (const Transform* t = this; t; t = t->Parent()) r += t->localRotation_;
  // The sum is not wrapped: 270 under 180 gives 450.
  return r;
}

void Transform::SetWorldRotation(float degrees) {
  const Transform* parent = Parent();
  localRotation_ = degrees - (parent ? parent->WorldRotation() : 0.0f);
}

Vec2 Transform::LossyScale() const {
  Vec2 s{1.0f, 1.0f};
  for (const Transform* t = this; t; t = t->Parent()) s = s.Scaled(t->localScale_);
  return s;
}

Transform* Transform::Parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

void Transform::SetParent(Transform* parent, bool keepWorld) {
  GameObject* newParent = parent ? &parent->gameObject() : nullptr;
  // Returning here also keeps the sibling index, since attaching would move the object to the end.
  if (newParent == owner_->parent_) return;
  if (owner_->destroyed_) return;  // dying with its tree: it stays in it
  for (Transform* t = parent; t; t = t->Parent()) {
    if (t == this) return;  // would make a cycle
  }
  // World values and activity are read before Detach, while the old parent chain still stands.
  const Vec2 worldPos = WorldPosition();
  const float worldRot = WorldRotation();
  const Vec2 worldScale = LossyScale();
  Runtime& runtime = Runtime::Current();
  const bool wasActive = owner_->ActiveInHierarchy();
  auto self = runtime.Detach(*owner_);
  runtime.AttachTo(std::move(self), newParent, newParent ? newParent->children_.size() : runtime.roots_.size());
  if (keepWorld) {
    SetWorldPosition(worldPos);
    SetWorldRotation(worldRot);
    const Vec2 parentScale = parent ? parent->LossyScale() : Vec2{1.0f, 1.0f};
    // Divides out the new parent's scale: world scale 3 under a parent scaled 2 gives local 1.5.
    localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f};
  }
  MarkPlaced();  // a new parent is a teleport, whatever the world position
  const bool nowActive = owner_->ActiveInHierarchy();
  // Sent last, and only if the activity really flipped, so the runtime sees the new parent and
  // final local values.
  if (wasActive != nowActive) runtime.OnActivationChanged(*owner_, nowActive);
}

std::size_t Transform::ChildCount() const { return owner_->children_.size(); }

Transform* Transform::GetChild(std::size_t index) const {
  return index < owner_->children_.size() ? &owner_->children_[index]->transform_ : nullptr;
}

namespace {
template <typename List>
std::size_t IndexIn(const List& list, const GameObject* object) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == object) return i;
  }
  // An absent object also gives 0, so callers must pass the list that holds it.
  return 0;
}
}  // namespace

std::size_t Transform::GetSiblingIndex() const {
  return owner_->parent_ ? IndexIn(owner_->parent_->children_, owner_) : IndexIn(Runtime::Current().roots_, owner_);
}

void Transform::SetSiblingIndex(std::size_t index) {
  auto& list = owner_->parent_ ? owner_->parent_->children_ : Runtime::Current().roots_;
  const std::size_t from = IndexIn(list, owner_);
  auto self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts positions after removal: moving A to 2 in A,B,C leaves B,C and gives B,C,A.
  // Larger values are clamped to the end.
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Transform::SetAsLastSibling() {
  const auto& list = owner_->parent_ ? owner_->parent_->children_ : Runtime::Current().roots_;
  SetSiblingIndex(list.size());
}

// Takes the first child matching each segment and never backtracks to a later sibling of the same
// name. An empty path returns this transform, and "A/" finds the same as "A".
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : current->owner_->children_) {
      if (child->Name() == part) {
        next = &child->transform_;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (const auto& child : owner_->children_) {
    if (child->Name() == name) return &child->transform_;
  }
  // Each subtree is finished before the next, so a deep match under the first child wins over a
  // shallower one under the second.
  for (const auto& child : owner_->children_) {
    if (Transform* found = child->transform_.FindDeep(name)) return found;
  }
  return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->Parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->Parent()) t = t->Parent();
  return *t;
}

}  // namespace engine
