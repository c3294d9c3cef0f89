#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/json/Json.h"
#include "engine/tween/AnimationCurve.h"

enum class TweenType : int { Alpha = 0, Scale = 1, Rotate = 2, Position = 3 };

// One step of a window's open animation: fades, scales, turns or moves one
// object of the window after a delay, over a duration, along an easing curve.
// Our transforms are flat, so a step's scale has x and y, its rotation is the
// angle about z (degrees) and its position the local x and y; templates may
// still write three components and the extra one is ignored.
//
// Template form (one entry of the animation's "models"):
//   { "tweenObj": "Content/Bg", "animType": "Scale", "startDelay": 0.1,
//     "duration": 0.3, "curve": "Bomb", "scaleFrom": [0, 0], "scaleTo": [1, 1] }
// "tweenObj" is a path below the animation's object ("" or absent: the object
// itself); "animType" is a name or 0..3; "curve" names a curve of the curves
// asset or is an inline curve. Absent fields keep the defaults below.
struct WindowTweenModel {
  engine::Ref<engine::GameObject> tweenObj;
  std::string tweenObjPath;
  TweenType animType = TweenType::Alpha;
  float startDelay = 0.0f;
  float duration = 0.0f;
  std::shared_ptr<const engine::AnimationCurve> curve;
  // The asset curve's name; looked up at the first play that needs it.
  std::string curveName;
  float alphaFrom = 0.0f;
  float alphaTo = 1.0f;
  engine::Vec2 scaleFrom{0.0f, 0.0f};
  engine::Vec2 scaleTo{1.0f, 1.0f};
  float rotateFrom = 0.0f;
  float rotateTo = 0.0f;
  engine::Vec2 positionFrom{};
  engine::Vec2 positionTo{};

  // The authoring preset: 0.3 s; scale steps on "Bomb" to (1, 1), alpha steps
  // on "Line" to 1; other steps keep their curve.
  void Init();

  // Fills the step from its template entry; a malformed field is logged and
  // keeps its value.
  static WindowTweenModel FromJson(const engine::Json& node);
};
