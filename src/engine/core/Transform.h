#pragma once

#include <cstddef>
#include <cstdint>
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
  // Setting a position outright places the object there: trigger contacts
  // see a teleport and sweep nothing on the way (see MoveLocalPosition).
  // Setting the position it has already (a layout refreshing) is no move.
  void SetLocalPosition(Vec2 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkPlaced();
  }
  // Moves the object as motion (tweens, paths, animations): trigger contacts
  // are swept along the way, so fast movers cannot tunnel.
  void MoveLocalPosition(Vec2 p) { localPosition_ = p; }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { localScale_ = s; }

  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 p);
  void MoveWorldPosition(Vec2 p);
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

  // Placements (a position set outright, a new parent) are counted for the
  // whole scene; a transform remembers the count at its last one.
  static std::uint64_t PlacementCount();
  // Whether this transform or one above it was placed after the count was
  // `count`.
  bool PlacedSince(std::uint64_t count) const;
  void MarkPlaced();
  // A path that starts over: motion reached `motionEnd`, the object jumped
  // to `restart` (both world positions of this transform), and moves on from
  // there. Contacts sweep the motion on both sides of the jump, not the jump.
  void MarkStartedOver(Vec2 motionEnd, Vec2 restart);
  struct StartOver {
    Vec2 motionEnd;
    Vec2 restart;
  };
  // The jump of the last placement, when that was a start-over.
  const StartOver* LastStartOver() const { return startOverAt_ == placedAt_ && placedAt_ != 0 ? &startOver_ : nullptr; }
  // The count at the last placement of this transform itself.
  std::uint64_t PlacedAt() const { return placedAt_; }

 private:
  GameObject* owner_;
  std::uint64_t placedAt_ = 0;
  std::uint64_t startOverAt_ = 0;
  StartOver startOver_{};
  Vec2 localPosition_{};
  float localRotation_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
};

}  // namespace engine
