#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class Runtime;
class TweenComponent;

// Moves every tween once a frame, in the animation phase: first the tween
// components (unscaled time), then the library tweens (scaled time unless set
// otherwise), each in the order it started. A tween that starts during a
// frame moves from the next frame on (a tween component shows its start at
// once when played). Installed into the current Runtime on first use.
class TweenSystem final : public EngineSystem {
 public:
  // The runtime's tween system, added to it when it has none.
  static TweenSystem& Ensure(Runtime& runtime);
  static TweenSystem& Current();

  void Add(TweenPtr tween);
  void Add(TweenComponent& component);

  void OnAnimate() override;

  // Library tweens that are alive and not inside a sequence.
  std::size_t ActiveTweenCount() const;
  // Kills the library tweens whose target is this object or component.
  int KillTweensOf(const Object& target, bool complete = false);
  void KillAll(bool complete = false);

 private:
  struct Entry {
    TweenPtr tween;
    std::uint64_t addedInFrame;
  };

  std::vector<Entry> tweens_;
  std::vector<Ref<TweenComponent>> components_;
};

}  // namespace engine
