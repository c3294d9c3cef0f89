#pragma once

#include <memory>
#include <string_view>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/CurveSet.h"
#include "foundation/Singleton.h"

namespace engine {
class TweenAlpha;
class TweenScale;
}  // namespace engine

// The named easing curves of the game ("Bomb", "Line", "Spin", "Bomb2",
// "Bomb3"), read once per process from the curves asset, for the windows'
// open animations and the board's own tweens. A missing asset is reported
// once; every curve then reads as none.
class AnimCurveUtil : public Singleton<AnimCurveUtil> {
 public:
  static constexpr const char* AnimCurvesPath = "Config/AnimaCurves";

  std::shared_ptr<const engine::CurveSet> AnimCurves();
  // The first curve of exactly that name; null when there is none.
  std::shared_ptr<const engine::AnimationCurve> GetAnimCurveByName(std::string_view name);

  // Prepares a pop-in: scale (0, 0) to (1, 1) on "Bomb", left stopped for the
  // caller to play.
  void SetBombScaleAnim(engine::TweenScale& tween, float duration, float delay);
  // Prepares a fade-in: alpha 0 to 1 on "Line", left stopped.
  void SetLineAlphaAnim(engine::TweenAlpha& tween, float duration, float delay);

 private:
  friend class foundation::BasicSingleton<AnimCurveUtil, foundation::GameSingletonFamily>;
  AnimCurveUtil() = default;

  std::shared_ptr<const engine::CurveSet> _AnimCurves;
  bool loadFailed = false;
};
