/*
 * Plays a clip on an object tree. Start resolves each curve's path to a target once; each Advance
 * then moves the clock, writes the curve values to those targets and fires the events passed. The
 * target list runs parallel to the clip's curves, so one index serves both. Event handlers can
 * restart or clear this same playback, so the generation count is compared around them and work
 * for the old clip stops when it has changed.
 */
#include "engine/anim/ClipPlayback.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/WidgetValues.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// Picks the last key at or before the time, which relies on the keys being in time order. A time
// before the first key gives the first key's sprite; null means there are no keys.
const std::string* SpriteAt(const ClipCurve& curve, float time) {
  const std::string* name = nullptr;
  for (const auto& [t, n] : curve.spriteKeys) {
    if (t > time && name) break;
    name = &n;
  }
  return name;
}

void Apply(const ClipCurve& curve, GameObject& object, float time) {
  Transform& t = object.transform();
  if (curve.property == ClipProperty::Sprite) {
    auto* sprite = object.GetComponent<Sprite>();
    const std::string* name = SpriteAt(curve, time);
    if (sprite && name && sprite->SpriteName() != *name) sprite->SetSpriteName(*name);
    return;
  }
  const float v = curve.curve.Evaluate(time);
  switch (curve.property) {
    case ClipProperty::PositionX: t.MoveLocalPosition({v, t.LocalPosition().y}); break;
    case ClipProperty::PositionY: t.MoveLocalPosition({t.LocalPosition().x, v}); break;
    case ClipProperty::ScaleX: t.SetLocalScale({v, t.LocalScale().y}); break;
    case ClipProperty::ScaleY: t.SetLocalScale({t.LocalScale().x, v}); break;
    case ClipProperty::Rotation: t.SetLocalRotation(v); break;
    case ClipProperty::Alpha: SetAlphaOf(object, v); break;
    case ClipProperty::Active:
      // The curve acts as a switch at 0.5, and SetActive is called only on a change.
      if (object.ActiveSelf() != (v > 0.5f)) object.SetActive(v > 0.5f);
      break;
    case ClipProperty::Sprite: break;
  }
}

void SendEvent(GameObject& object, const AnimationEvent& event) {
  // Handlers may add or destroy components, so the loop walks a copy made of references, not the
  // live list.
  std::vector<Ref<Component>> components;
  for (const auto& c : object.Components()) components.emplace_back(c.get());
  bool handled = false;
  for (auto& ref : components) {
    auto* receiver = dynamic_cast<AnimationEventReceiver*>(ref.Get());
    if (!receiver) continue;
    CallbackScope running(ref.Get());
    try {
      handled = receiver->OnAnimationEvent(event) || handled;
    } catch (const std::exception& e) {
      // A receiver that threw still counts as one, so the no-receiver warning is not logged on top
      // of the exception.
      handled = true;
      Log::Exception(std::string(e.what()) + " (in animation event '" + event.function + "' of " + object.Name() + ")",
                     Log::ThrownStackText());
    }
  }
  if (!handled) Log::Warning("Animation event '" + event.function + "' on '" + object.Name() + "' has no receiver");
}

}  // namespace

void ClipPlayback::Start(std::shared_ptr<const AnimationClip> clip, GameObject& root, float startTime) {
  ++generation_;
  startFrame_ = Runtime::HasCurrent() ? Time::FrameCount() : 0;
  clip_ = std::move(clip);
  root_ = Ref<GameObject>(root);
  targets_.clear();
  time_ = std::max(0.0f, startTime);
  advanced_ = false;
  ended_ = false;
  if (!clip_) return;
  for (const ClipCurve& c : clip_->Curves()) {
    Transform* t = c.path.empty() ? &root.transform() : root.transform().Find(c.path);
    // A path that is not found still adds an empty entry, which keeps the indices aligned with the
    // curves.
    targets_.emplace_back(t ? &t->gameObject() : nullptr);
  }
}

float ClipPlayback::LocalTime(double time) const {
  const double length = clip_->Length();
  if (length <= 0.0) return 0.0f;
  if (!clip_->Loops()) return static_cast<float>(std::min(time, length));
  // With length 2, time 5 gives 1, and time 4 gives 0, the start of the next loop.
  const double local = std::fmod(time, length);
  return static_cast<float>(local);
}

float ClipPlayback::NormalizedTime() const {
  if (!clip_ || clip_->Length() <= 0.0f) return 1.0f;
  return static_cast<float>(time_ / clip_->Length());
}

void ClipPlayback::SampleAt(float time) {
  if (!clip_ || !root_) return;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (GameObject* o = targets_[i].Get()) Apply(clip_->Curves()[i], *o, time);
  }
}

void ClipPlayback::FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom) {
  const auto& events = clip.Events();
  if (events.empty()) return;
  const double length = clip.Length();
  const bool loops = clip.Loops() && length > 0.0;
  const long firstLoop = loops ? static_cast<long>(std::floor(from / length)) : 0;
  const long lastLoop = loops ? static_cast<long>(std::floor(to / length)) : 0;
  const std::uint64_t generation = generation_;
  for (long loop = firstLoop; loop <= lastLoop; ++loop) {
    for (const AnimationEvent& e : events) {
      // The window excludes its start and includes its end, so an event on the border of two
      // advances fires once. With length 2, going from 1.5 to 4.5 visits loops 0 to 2, and an
      // event at 0.5 fires at 2.5 and 4.5.
      const double at = static_cast<double>(loop) * length + e.time;
      const bool reached = at > from || (includeFrom && at >= from);
      if (!reached || at > to) continue;
      GameObject* root = root_.Get();
      if (!root) return;
      SendEvent(*root, e);
      if (generation != generation_) return;  // a handler started something else
    }
  }
}

bool ClipPlayback::Advance(float seconds) {
  if (!clip_ || ended_) return false;
  std::shared_ptr<const AnimationClip> clip = clip_;  // an event may start another clip
  // Its clock starts in the frame it was started in: shown there, moving after.
  if (Runtime::HasCurrent() && Time::FrameCount() == startFrame_) seconds = 0.0f;
  const double from = time_;
  double to = time_ + std::max(0.0f, seconds);
  if (!clip->Loops()) to = std::min(to, static_cast<double>(clip->Length()));
  time_ = to;
  const bool first = !advanced_;
  advanced_ = true;
  SampleAt(LocalTime(to));
  // Set before the events fire, so handlers already see the end and a handler's Start can reset
  // it.
  if (!clip->Loops() && to >= clip->Length()) ended_ = true;
  const std::uint64_t generation = generation_;
  FireEvents(*clip, from, to, first);
  // Also false when a handler started or cleared playback, even if a new clip is now active.
  return generation == generation_ && clip_ && !ended_;
}

}  // namespace engine
