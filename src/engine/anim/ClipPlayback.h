#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace engine {

// One clip playing on one object tree: its time, the objects its curves
// drive (found once when it starts; a missing or destroyed object is
// skipped), sampling, and the events its time passes. Owned by the Animation
// or Animator that plays it.
class ClipPlayback {
 public:
  void Start(std::shared_ptr<const AnimationClip> clip, GameObject& root, float startTime = 0.0f);
  void Clear() {
    ++generation_;
    clip_.reset();
  }
  bool Active() const { return clip_ != nullptr; }

  // Moves on by `seconds` (not negative; none in the frame it was started
  // in), shows the clip there and fires the events passed on the way (those
  // at the start time on the first advance).
  // A clip that does not loop stops at its end, shown there; returns false
  // once it has ended.
  bool Advance(float seconds);
  // Shows the clip at a time of its first loop, without events.
  void SampleAt(float time);

  const std::shared_ptr<const AnimationClip>& Clip() const { return clip_; }
  // Time since the start, loops included.
  double Time() const { return time_; }
  // Time over the clip's length (1 per loop); 1 for a clip of no length.
  float NormalizedTime() const;
  bool Ended() const { return ended_; }

 private:
  void FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom);
  float LocalTime(double time) const;

  std::shared_ptr<const AnimationClip> clip_;
  Ref<GameObject> root_;
  std::vector<Ref<GameObject>> targets_;
  double time_ = 0.0;
  bool advanced_ = false;
  bool ended_ = false;
  // Counts starts and clears, so event handlers that restart playback are noticed.
  std::uint64_t generation_ = 0;
  std::uint64_t startFrame_ = 0;
};

}  // namespace engine
