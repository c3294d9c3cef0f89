#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// The tween library: starts tweens (they play at once; the shared handle
// steers them) and kills them in bulk. Tweens of an object stop silently
// when it is destroyed. All follow scaled time unless set otherwise.
class Tweens {
 public:
  using FloatTween = ValueTween<float>;
  using Vec2Tween = ValueTween<Vec2>;

  // World position, local position, local scale, local rotation (degrees).
  static std::shared_ptr<Vec2Tween> Move(GameObject& object, Vec2 worldTo, float duration);
  static std::shared_ptr<Vec2Tween> MoveLocal(GameObject& object, Vec2 localTo, float duration);
  static std::shared_ptr<Vec2Tween> Scale(GameObject& object, Vec2 to, float duration);
  static std::shared_ptr<FloatTween> ScaleX(GameObject& object, float to, float duration);
  static std::shared_ptr<FloatTween> ScaleY(GameObject& object, float to, float duration);
  static std::shared_ptr<FloatTween> Rotate(GameObject& object, float degrees, float duration);

  // Alpha of the widget on the object, or of its panel when it has no
  // widget; colour (alpha included) of the widget.
  static std::shared_ptr<FloatTween> Fade(GameObject& object, float alpha, float duration);
  static std::shared_ptr<ValueTween<Color>> Tint(GameObject& object, Color color, float duration);

  // A float read and written through functions. Without a target it runs
  // until it ends or is killed; give it one (SetTarget) when the functions
  // touch an object.
  static std::shared_ptr<FloatTween> To(std::function<float()> getter, std::function<void(float)> setter, float to,
                                        float duration);

  // Along a path through `points` (the first point is the start).
  static std::shared_ptr<PathTween> Path(GameObject& object, std::vector<Vec2> points, float duration,
                                         const PathOptions& options = {});

  static std::shared_ptr<engine::Sequence> NewSequence();

  // Hands a tween made elsewhere (a new kind) to the system; it plays at once.
  template <typename T>
  static std::shared_ptr<T> Start(std::shared_ptr<T> tween) {
    StartTween(tween);
    return tween;
  }

  static int Kill(const Object& target, bool complete = false);
  static void KillAll(bool complete = false);
  static std::size_t ActiveCount();

 private:
  static void StartTween(const TweenPtr& tween);
};

}  // namespace engine
