#include "engine/physics/TriggerSystem.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/ui/Collider.h"

namespace engine {
namespace {

struct LiveCollider {
  Collider* collider;
  ColliderShape2D shape;
  Vec2 moved;
};

// Whether the two touched at any point of their movement since the last step
// (their movement relative to each other; where they were at the last step
// was tested then).
bool TouchedDuringStep(const LiveCollider& a, const LiveCollider& b) {
  return a.shape.TouchedWhileMoving(a.moved - b.moved, b.shape);
}

}  // namespace

TriggerSystem& TriggerSystem::Ensure(Runtime& runtime) {
  if (auto* system = runtime.GetSystem<TriggerSystem>()) return *system;
  auto system = std::make_unique<TriggerSystem>();
  TriggerSystem* raw = system.get();
  runtime.AddSystem(std::move(system));
  return *raw;
}

void TriggerSystem::Deliver(Collider& receiverSide, Collider& other, bool enter) {
  std::vector<Ref<Component>> components;
  for (const auto& c : receiverSide.gameObject().Components()) components.emplace_back(c.get());
  Ref<Collider> otherRef(other);
  for (auto& ref : components) {
    Component* c = ref.Get();
    auto* receiver = dynamic_cast<TriggerReceiver*>(c);
    if (!receiver || !c->IsActiveAndEnabled() || !otherRef) continue;
    try {
      if (enter) {
        receiver->OnTriggerEnter(*otherRef);
      } else {
        receiver->OnTriggerExit(*otherRef);
      }
    } catch (const std::exception& e) {
      Log::Exception(std::string(e.what()) + " (in trigger contact of " + c->gameObject().Name() + ")",
                     Log::StackText(2));
    }
  }
}

void TriggerSystem::OnFixedStep() {
  std::vector<LiveCollider> live;
  std::unordered_map<std::int64_t, Vec2> centers;
  for (Collider* c : GameObject::FindObjectsOfType<Collider>()) {
    const ColliderShape2D shape = ColliderShape2D::Of(*c);
    auto last = lastCenters_.find(c->InstanceId());
    const Vec2 moved = last == lastCenters_.end() ? Vec2{} : shape.center - last->second;
    live.push_back({c, shape, moved});
    centers[c->InstanceId()] = shape.center;
  }
  lastCenters_ = std::move(centers);

  std::vector<Contact> touching;
  for (std::size_t i = 0; i < live.size(); ++i) {
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      Collider& a = *live[i].collider;
      Collider& b = *live[j].collider;
      if (!a.IsTrigger() && !b.IsTrigger()) continue;
      if (&a.gameObject() == &b.gameObject()) continue;
      if (TouchedDuringStep(live[i], live[j])) touching.push_back({a, b, a.InstanceId(), b.InstanceId()});
    }
  }

  const auto same = [](const Contact& x, const Contact& y) {
    return x.firstId == y.firstId && x.secondId == y.secondId;
  };
  const auto isLive = [&](std::int64_t id) { return lastCenters_.contains(id); };
  std::vector<Contact> ended;
  for (const Contact& old : contacts_) {
    const bool stillTouching = std::any_of(touching.begin(), touching.end(), [&](const Contact& c) { return same(c, old); });
    if (!stillTouching && isLive(old.firstId) && isLive(old.secondId)) ended.push_back(old);
  }
  std::vector<Contact> begun;
  for (const Contact& now : touching) {
    if (std::none_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return same(c, now); })) {
      begun.push_back(now);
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
