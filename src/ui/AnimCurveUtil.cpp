/*
 * Loads the named easing curves on first use and prepares tweens with them. The tween setters look
 * up their curve through GetAnimCurveByName, which triggers the load if none has happened yet.
 */
#include "ui/AnimCurveUtil.h"

#include "engine/tween/Easing.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "ui/AnimCurveType.h"

std::shared_ptr<const engine::CurveSet> AnimCurveUtil::AnimCurves() {
  // loadFailed remembers a null result, so a missing asset is tried once and not on every lookup.
  if (_AnimCurves == nullptr && !loadFailed) {
    _AnimCurves = engine::CurveSet::Load(AnimCurvesPath);
    loadFailed = _AnimCurves == nullptr;
  }
  return _AnimCurves;
}

std::shared_ptr<const engine::AnimationCurve> AnimCurveUtil::GetAnimCurveByName(std::string_view name) {
  auto curves = AnimCurves();
  return curves ? curves->Find(name) : nullptr;
}

void AnimCurveUtil::SetBombScaleAnim(engine::TweenScale& tween, float duration, float delay) {
  tween.SetDuration(duration);
  tween.SetDelay(delay);
  tween.SetEasing(engine::Easing(GetAnimCurveByName(AnimCurveType::Bomb)));
  tween.SetFrom({0.0f, 0.0f});
  tween.SetTo({1.0f, 1.0f});
  // Left disabled so that the caller decides when the prepared animation starts.
  tween.SetEnabled(false);
}

void AnimCurveUtil::SetLineAlphaAnim(engine::TweenAlpha& tween, float duration, float delay) {
  tween.SetDuration(duration);
  tween.SetDelay(delay);
  tween.SetFrom(0.0f);
  tween.SetTo(1.0f);
  tween.SetEasing(engine::Easing(GetAnimCurveByName(AnimCurveType::Line)));
  tween.SetEnabled(false);
}
