#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// Position, rotation (degrees about z) and scale of a GameObject relative to
// its parent, and its place among the parent's children. Every GameObject has
// exactly one, living inside it; the children themselves are owned by the
// GameObject.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  Vec2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) { localPosition_ = p; }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { localScale_ = s; }

  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 p);
  float WorldRotation() const;
  void SetWorldRotation(float degrees);
  // The accumulated scale of the chain of parents (rotation ignored).
  Vec2 LossyScale() const;

  // Local point of this transform to world space, and back.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

  Transform* Parent() const;
  // Moves the object under `parent` (nullptr: to the scene root). The local
  // transform is kept unless keepWorld is set.
  void SetParent(Transform* parent, bool keepWorld = false);

  std::size_t ChildCount() const;
  Transform* GetChild(std::size_t index) const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // A child by path "A/B/C", inactive children included.
  Transform* Find(std::string_view path) const;
  // A descendant by name: direct children first, then each child's subtree in
  // child order.
  Transform* FindDeep(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();

 private:
  GameObject* owner_;
  Vec2 localPosition_{};
  float localRotation_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
};

}  // namespace engine
