#include "engine/physics/TriggerSystem.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/ui/Collider.h"

namespace engine {
namespace {

// A collider's motion since the last step: one stretch, or for a path that
// started over, the stretch up to the jump and the one after it.
struct LiveCollider {
  Collider* collider;
  ColliderShape2D shape;
  Vec2 moved;
  bool jumped = false;
  ColliderShape2D beforeJump{};  // where the motion before the jump ended
  Vec2 movedBeforeJump{};
};

// Whether the two touched at any point of their motion since the last step
// (their motion relative to each other; where they were at the last step
// was tested then).
bool TouchedDuringStep(const LiveCollider& a, const LiveCollider& b) {
  if (a.shape.TouchedWhileMoving(a.moved - b.moved, b.shape)) return true;
  if (a.jumped) {
    if (a.beforeJump.TouchedWhileMoving(a.movedBeforeJump - b.moved, b.shape)) return true;
    if (a.shape.MovedBy(-a.moved).Overlaps(b.shape)) return true;  // the first place after the jump
  }
  if (b.jumped) {
    if (b.beforeJump.TouchedWhileMoving(b.movedBeforeJump - a.moved, a.shape)) return true;
    if (b.shape.MovedBy(-b.moved).Overlaps(a.shape)) return true;
  }
  return false;
}

// No contact reaches a component before its Start: a collider takes part
// once it and the enabled receivers of its object have started.
bool HasStartedWithItsReceivers(const Collider& collider) {
  if (!collider.HasStarted()) return false;
  for (const auto& c : collider.gameObject().Components()) {
    if (detail::IsA<TriggerReceiver>(*c) && c->IsActiveAndEnabled() && !c->HasStarted()) return false;
  }
  return true;
}

}  // namespace

TriggerSystem& TriggerSystem::Ensure(Runtime& runtime) { return runtime.EnsureSystem<TriggerSystem>(); }

void TriggerSystem::Deliver(Collider& receiverSide, Collider& other, bool enter) {
  std::vector<Ref<Component>> components;
  for (const auto& c : receiverSide.gameObject().Components()) components.emplace_back(c.get());
  Ref<Collider> otherRef(other);
  for (auto& ref : components) {
    Component* c = ref.Get();
    auto* receiver = dynamic_cast<TriggerReceiver*>(c);
    if (!receiver || !c->IsActiveAndEnabled() || !otherRef) continue;
    CallbackScope running(c);
    try {
      if (enter) {
        receiver->OnTriggerEnter(*otherRef);
      } else {
        receiver->OnTriggerExit(*otherRef);
      }
    } catch (const std::exception& e) {
      Log::Exception(std::string(e.what()) + " (in trigger contact of " + c->gameObject().Name() + ")",
                     Log::ThrownStackText());
    }
  }
}

void TriggerSystem::OnFixedStep() {
  std::vector<LiveCollider> live;
  std::unordered_map<std::int64_t, LastPlace> centers;
  const std::uint64_t placements = Transform::PlacementCount();
  for (Collider* c : GameObject::FindObjectsOfType<Collider>()) {
    if (!HasStartedWithItsReceivers(*c)) continue;
    const ColliderShape2D shape = ColliderShape2D::Of(*c);
    const Transform& own = c->transform();
    const Vec2 origin = own.WorldPosition();
    LiveCollider entry{c, shape, {}};
    if (auto last = lastCenters_.find(c->InstanceId()); last != lastCenters_.end()) {
      const LastPlace& was = last->second;
      const Transform* parent = own.Parent();
      const bool parentPlaced = parent && parent->PlacedSince(was.placements);
      const Transform::StartOver* jump = own.LastStartOver();
      if (!own.PlacedSince(was.placements) && !parentPlaced) {
        entry.moved = shape.center - was.center;
      } else if (jump && !parentPlaced) {
        // Motion up to the jump, then motion from where it landed; the
        // collider keeps its offset from its object's position.
        const Vec2 endCenter = jump->motionEnd + (was.center - was.origin);
        const Vec2 restartCenter = jump->restart + (shape.center - origin);
        entry.jumped = true;
        entry.beforeJump = shape.MovedBy(endCenter - shape.center);
        entry.movedBeforeJump = endCenter - was.center;
        entry.moved = shape.center - restartCenter;
      }
      // Otherwise it was placed: a teleport, only where it is now counts.
    }
    live.push_back(entry);
    centers[c->InstanceId()] = {shape.center, origin, placements};
  }
  lastCenters_ = std::move(centers);

  // Every pair with a trigger in it, once, the earlier-created collider first.
  std::vector<Contact> touching;
  for (std::size_t t = 0; t < live.size(); ++t) {
    if (!live[t].collider->IsTrigger()) continue;
    for (std::size_t j = 0; j < live.size(); ++j) {
      if (j == t || (j < t && live[j].collider->IsTrigger())) continue;
      const LiveCollider& first = live[std::min(t, j)];
      const LiveCollider& second = live[std::max(t, j)];
      if (&first.collider->gameObject() == &second.collider->gameObject()) continue;
      if (!TouchedDuringStep(first, second)) continue;
      touching.push_back({*first.collider, *second.collider, first.collider->InstanceId(),
                          second.collider->InstanceId()});
    }
  }
  // Sorted by the pair of ids (creation order), as contacts_ is.
  const auto before = [](const Contact& x, const Contact& y) {
    return std::tie(x.firstId, x.secondId) < std::tie(y.firstId, y.secondId);
  };
  std::sort(touching.begin(), touching.end(), before);

  const auto isLive = [&](std::int64_t id) { return lastCenters_.contains(id); };
  std::vector<Contact> ended;
  std::vector<Contact> begun;
  std::size_t o = 0;
  std::size_t n = 0;
  while (o < contacts_.size() || n < touching.size()) {
    if (n == touching.size() || (o < contacts_.size() && before(contacts_[o], touching[n]))) {
      const Contact& old = contacts_[o++];
      if (isLive(old.firstId) && isLive(old.secondId)) ended.push_back(old);
    } else if (o == contacts_.size() || before(touching[n], contacts_[o])) {
      begun.push_back(touching[n++]);
    } else {
      ++o;
      ++n;
    }
  }
  contacts_ = std::move(touching);

  for (const Contact& c : ended) {
    if (c.first && c.second) Deliver(*c.first, *c.second, false);
    if (c.first && c.second) Deliver(*c.second, *c.first, false);
  }
  for (const Contact& c : begun) {
    if (c.first && c.second) Deliver(*c.first, *c.second, true);
    if (c.first && c.second) Deliver(*c.second, *c.first, true);
  }
}

bool TriggerSystem::AreTouching(const Collider& a, const Collider& b) const {
  return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
    return (c.firstId == a.InstanceId() && c.secondId == b.InstanceId()) ||
           (c.firstId == b.InstanceId() && c.secondId == a.InstanceId());
  });
}

}  // namespace engine
