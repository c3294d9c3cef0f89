/*
 * Places tweens and callbacks on one timeline and drives them from the sequence's own progress.
 * Add gives each item a start and stretches end_, the length of one loop. Render turns progress
 * into timeline seconds, and DriveTo passes that time to DriveItem for each item. time_ holds the
 * time reached before, which decides what callbacks have been passed.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Sequence::Add(double start, const TweenPtr& tween, Callback callback) {
  Item item;
  item.start = std::max(0.0, start);
  item.callback = std::move(callback);
  if (tween) {
    if (tween->nested_ || !tween->IsActive() || tween.get() == this) {
      Log::Error("A tween that is killed or already in a sequence cannot join another");
      return;
    }
    // The span below must be finite, or end_ would have no usable value.
    if (tween->loops_ < 0) {
      Log::Warning("A tween that loops for ever plays one loop inside a sequence");
      tween->loops_ = 1;
    }
    tween->nested_ = true;
    item.tween = tween;
    item.span = tween->delay_ + tween->TotalDuration();
  }
  // Callbacks and inserted items move this too, so a Join after AppendCallback starts at the
  // callback's time.
  lastStart_ = item.start;
  end_ = std::max(end_, item.start + item.span);
  items_.push_back(std::move(item));
  SetOneLoopDuration(static_cast<float>(end_));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  Add(end_, tween, nullptr);
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  Add(lastStart_, tween, nullptr);
  return *this;
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
  Add(time, tween, nullptr);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // lastStart_ stays put, so a Join after an interval still lines up with the item before the gap.
  end_ += std::max(0.0f, seconds);
  SetOneLoopDuration(static_cast<float>(end_));
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  Add(end_, nullptr, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback callback) {
  Add(time, nullptr, std::move(callback));
  return *this;
}

void Sequence::DriveItem(Item& item, double time, bool forward, bool callbacks) {
  if (item.callback) {
    if (!callbacks) return;
    const double at = item.start;
    // Moving from 1.0 to 1.5 fires a callback at 1.5 but not one at 1.0, which fired on arrival.
    // Until the loop is entered, one exactly at time_ counts as well, so a callback at 0 is not
    // lost.
    const bool passed = forward ? ((at > time_ || (!loopEntered_ && at >= time_)) && at <= time)
                                : (at < time_ && at >= time);
    if (passed) item.callback();
    return;
  }
  if (!item.tween || item.tween->killed_) return;
  double local = time - item.start;
  if (item.shownAt < 0.0 && local < 0.0) return;
  local = std::clamp(local, 0.0, item.span);
  if (local == item.shownAt) return;
  item.shownAt = local;
  Tween& tween = *item.tween;
  double position = local - tween.delay_;
  if (position < 0.0) {
    // Within its delay a tween that has not started is left alone; one that has is held at its
    // start.
    if (!tween.started_) return;
    position = 0.0;
  }
  tween.delayElapsed_ = tween.delay_;
  tween.MoveTo(position, callbacks);
}

void Sequence::DriveTo(double time, bool callbacks) {
  const bool forward = time >= time_;
  if (forward) {
    for (std::size_t i = 0; i < items_.size() && IsActive(); ++i) DriveItem(items_[i], time, true, callbacks);
  } else {
    // Going back visits items in reverse order of adding. IsActive is tested at each step because
    // a callback may end the sequence.
    for (std::size_t i = items_.size(); i > 0 && IsActive(); --i) DriveItem(items_[i - 1], time, false, callbacks);
  }
  time_ = time;
  // Back at the start: callbacks at time 0 fire again on the way forward.
  loopEntered_ = forward || time > 0.0;
}

void Sequence::ResetItems(bool toEnd) {
  DriveTo(toEnd ? end_ : 0.0, false);
  // Follows DriveTo, which would otherwise overwrite these marks.
  for (auto& item : items_) item.shownAt = toEnd ? item.span : -1.0;
  time_ = toEnd ? end_ : 0.0;
  loopEntered_ = false;
}

void Sequence::Render(float progress, int loopIndex, bool loopRestarted) {
  const double time = std::clamp(static_cast<double>(progress), 0.0, 1.0) * end_;
  if (!rendered_) {
    rendered_ = true;
    lastLoop_ = loopIndex;
  } else if (loopRestarted && loopIndex != lastLoop_) {
    // Finishes the old loop before entering the new one. In a 2 s sequence going from 1.8 to 0.1
    // of the next loop, callbacks at 1.9 and 0.05 both fire unless rendering is silent.
    const bool onward = loopIndex > lastLoop_;
    DriveTo(onward ? end_ : 0.0, !RenderingSilently());
    ResetItems(!onward);
  }
  lastLoop_ = loopIndex;
  DriveTo(time, !RenderingSilently());
}

}  // namespace engine
