/*
 * Builds the library's tweens and registers them with the current TweenSystem. The object helpers
 * differ only in the getter and setter they pass down: TransformTween wraps those that work on a
 * transform and hands them to ObjectTween, which guards them against a destroyed object, sets the
 * target and starts the tween. The bulk calls at the end forward to the same system.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenSystem.h"
#include "engine/tween/WidgetValues.h"

namespace engine {
namespace {
// A tween of one value of an object, stopping with the object.
template <typename T, typename Get, typename Set>
std::shared_ptr<ValueTween<T>> ObjectTween(GameObject& object, T to, float duration, Get get, Set set) {
  // The functions hold a Ref instead of the plain reference, since they can be called after the
  // object is destroyed. Reading then gives T{} and writing does nothing.
  Ref<GameObject> ref(object);
  auto tween = std::make_shared<ValueTween<T>>(
      [ref, get]() -> T { return ref ? get(*ref) : T{}; },
      [ref, set](const T& value) {
        if (ref) set(*ref, value);
      },
      to, duration);
  // The target is the GameObject itself, and kills compare addresses, so passing one of its
  // components to Kill does not match this tween.
  tween->SetTarget(object);
  return Tweens::Start(tween);
}

// The transform is fetched from the object on each call, inside ObjectTween's check that the
// object still exists.
template <typename T, typename Get, typename Set>
std::shared_ptr<ValueTween<T>> TransformTween(GameObject& object, T to, float duration, Get get, Set set) {
  return ObjectTween<T>(
      object, to, duration, [get](GameObject& o) { return get(o.transform()); },
      [set](GameObject& o, const T& v) { set(o.transform(), v); });
}
}  // namespace

void Tweens::StartTween(const TweenPtr& tween) { TweenSystem::Current().Add(tween); }

std::shared_ptr<Tweens::Vec2Tween> Tweens::Move(GameObject& object, Vec2 worldTo, float duration) {
  return TransformTween<Vec2>(
      object, worldTo, duration, [](Transform& t) { return t.WorldPosition(); },
      [](Transform& t, Vec2 v) { t.MoveWorldPosition(v); });
}

std::shared_ptr<Tweens::Vec2Tween> Tweens::MoveLocal(GameObject& object, Vec2 localTo, float duration) {
  return TransformTween<Vec2>(
      object, localTo, duration, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, Vec2 v) { t.MoveLocalPosition(v); });
}

std::shared_ptr<Tweens::Vec2Tween> Tweens::Scale(GameObject& object, Vec2 to, float duration) {
  return TransformTween<Vec2>(
      object, to, duration, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, Vec2 v) { t.SetLocalScale(v); });
}

std::shared_ptr<Tweens::FloatTween> Tweens::ScaleX(GameObject& object, float to, float duration) {
  // The setter rereads y at each step and changes x alone, so ScaleX and ScaleY can run together:
  // from (1, 1), ScaleX to 2 and ScaleY to 3 end at (2, 3).
  return TransformTween<float>(
      object, to, duration, [](Transform& t) { return t.LocalScale().x; },
      [](Transform& t, float x) { t.SetLocalScale({x, t.LocalScale().y}); });
}

std::shared_ptr<Tweens::FloatTween> Tweens::ScaleY(GameObject& object, float to, float duration) {
  return TransformTween<float>(
      object, to, duration, [](Transform& t) { return t.LocalScale().y; },
      [](Transform& t, float y) { t.SetLocalScale({t.LocalScale().x, y}); });
}

std::shared_ptr<Tweens::FloatTween> Tweens::Rotate(GameObject& object, float degrees, float duration) {
  return TransformTween<float>(
      object, degrees, duration, [](Transform& t) { return t.LocalRotation(); },
      [](Transform& t, float r) { t.SetLocalRotation(r); });
}

std::shared_ptr<Tweens::FloatTween> Tweens::Fade(GameObject& object, float alpha, float duration) {
  return ObjectTween<float>(
      object, alpha, duration, [](GameObject& o) { return AlphaOf(o); },
      [](GameObject& o, float a) { SetAlphaOf(o, a); });
}

std::shared_ptr<ValueTween<Color>> Tweens::Tint(GameObject& object, Color color, float duration) {
  // Without a widget the tween still runs for its full duration, but changes nothing.
  return ObjectTween<Color>(
      object, color, duration, [](GameObject& o) { return ColorOf(o); },
      [](GameObject& o, const Color& c) { SetColorOf(o, c); });
}

std::shared_ptr<Tweens::FloatTween> Tweens::To(std::function<float()> getter, std::function<void(float)> setter,
                                               float to, float duration) {
  // With an empty getter the value starts from 0 unless From gives another start.
  return Start(std::make_shared<FloatTween>(std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); },
                                            to, duration));
}

std::shared_ptr<PathTween> Tweens::Path(GameObject& object, std::vector<Vec2> points, float duration,
                                        const PathOptions& options) {
  TweenPath path(std::move(points), options.type, options.closed, options.resolution);
  return Start(std::make_shared<PathTween>(object, std::move(path), duration, options));
}

// The sequence is registered while still empty. The system skips it in the frame it was added,
// which leaves the caller the rest of that frame to fill it.
std::shared_ptr<engine::Sequence> Tweens::NewSequence() { return Start(std::make_shared<engine::Sequence>()); }

int Tweens::Kill(const Object& target, bool complete) { return TweenSystem::Current().KillTweensOf(target, complete); }

void Tweens::KillAll(bool complete) { TweenSystem::Current().KillAll(complete); }

std::size_t Tweens::ActiveCount() { return TweenSystem::Current().ActiveTweenCount(); }

}  // namespace engine
