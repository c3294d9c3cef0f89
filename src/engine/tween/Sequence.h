#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A library tween made of other tweens and callbacks placed on one timeline.
// The tweens it takes stop running on their own and move only with the
// sequence (their delays and finite loops count in their length; endless
// loops are cut to one). Callbacks fire when the sequence's time passes them,
// either way. Build it before it first runs.
class Sequence final : public Tween {
 public:
  Sequence() : Tween(0.0f) {}

  // At the end of the timeline.
  Sequence& Append(const TweenPtr& tween);
  // At the start of what was added last.
  Sequence& Join(const TweenPtr& tween);
  Sequence& Insert(float time, const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float time, Callback callback);

 protected:
  void Apply(float /*progress*/) override {}
  void Render(float progress, int loopIndex, bool loopRestarted) override;

 private:
  struct Item {
    double start = 0.0;
    double span = 0.0;
    TweenPtr tween;
    Callback callback;
    // Last time into the item shown; negative until the item was reached.
    double shownAt = -1.0;
  };

  void Add(double start, const TweenPtr& tween, Callback callback);
  void DriveTo(double time, bool callbacks);
  void DriveItem(Item& item, double time, bool forward, bool callbacks);
  // Shows every tween at its start (or end) without callbacks.
  void ResetItems(bool toEnd);

  std::vector<Item> items_;
  double end_ = 0.0;
  double lastStart_ = 0.0;
  double time_ = 0.0;
  bool rendered_ = false;
  bool loopEntered_ = false;
  int lastLoop_ = 0;
};

}  // namespace engine
