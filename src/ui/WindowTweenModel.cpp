/*
 * Builds animation steps from template entries and applies the authoring preset. FromJson starts
 * from the member defaults and overwrites the fields that are present and well formed, so one bad
 * field costs a log line and not the step. Curve names are only stored here; WindowTweenAnim::Play
 * looks them up.
 */
#include "ui/WindowTweenModel.h"

#include "engine/core/Log.h"
#include "engine/ui/Props.h"
#include "ui/AnimCurveType.h"

namespace {

// [x, y] or [x, y, z]: x and y.
void ReadPlane(const engine::Json& node, const char* key, engine::Vec2& out) {
  auto it = node.find(key);
  if (it == node.end()) return;
  if (it->is_array() && it->size() >= 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  } else {
    engine::Log::Error(std::string("A window animation step has a malformed \"") + key + "\"");
  }
}

// A number (degrees) or [x, y, z] Euler angles: the angle about z.
void ReadAngle(const engine::Json& node, const char* key, float& out) {
  auto it = node.find(key);
  if (it == node.end()) return;
  if (it->is_number()) {
    out = it->get<float>();
  } else if (it->is_array() && it->size() == 3 && (*it)[2].is_number()) {
    out = (*it)[2].get<float>();
  } else {
    engine::Log::Error(std::string("A window animation step has a malformed \"") + key + "\"");
  }
}

}  // namespace

// The start values and the delay stay as they were. Rotate and position steps get only the
// duration.
void WindowTweenModel::Init() {
  duration = 0.3f;
  if (animType == TweenType::Scale) {
    curveName = AnimCurveType::Bomb;
    // Clearing the curve is what makes the new name count: Play looks a name up only while curve
    // is null.
    curve = nullptr;
    scaleTo = {1.0f, 1.0f};
  } else if (animType == TweenType::Alpha) {
    curveName = AnimCurveType::Line;
    curve = nullptr;
    alphaTo = 1.0f;
  }
}

// Init is not applied, so an entry without "duration" keeps 0 and not the preset's 0.3. An entry
// that is no object still returns a default step, which holds its place in the list.
WindowTweenModel WindowTweenModel::FromJson(const engine::Json& node) {
  WindowTweenModel model;
  if (!node.is_object()) {
    engine::Log::Error("A window animation step is not an object");
    return model;
  }
  engine::props::Read(node, "tweenObj", model.tweenObjPath);
  if (auto it = node.find("animType"); it != node.end()) {
    static const std::pair<TweenType, const char*> kTypes[] = {{TweenType::Alpha, "Alpha"},
                                                               {TweenType::Scale, "Scale"},
                                                               {TweenType::Rotate, "Rotate"},
                                                               {TweenType::Position, "Position"}};
    if (it->is_number_integer()) {
      // The number is not range-checked here; Play creates no tween for a value it does not know.
      model.animType = static_cast<TweenType>(it->get<int>());
    } else if (!engine::props::ReadEnum(node, "animType", kTypes, model.animType)) {
      engine::Log::Error("A window animation step has the unknown type " + it->dump());
    }
  }
  engine::props::Read(node, "startDelay", model.startDelay);
  engine::props::Read(node, "duration", model.duration);
  if (auto it = node.find("curve"); it != node.end()) {
    if (it->is_string()) {
      model.curveName = it->get<std::string>();
    } else {
      std::string reason;
      // An inline curve is parsed at load time, so its errors appear then, whereas an unknown
      // curve name can only show up at the first play.
      if (auto inlineCurve = engine::AnimationCurve::FromJson(*it, &reason)) {
        model.curve = std::make_shared<const engine::AnimationCurve>(std::move(*inlineCurve));
      } else {
        engine::Log::Error("A window animation step has a malformed curve: " + reason);
      }
    }
  }
  engine::props::Read(node, "alphaFrom", model.alphaFrom);
  engine::props::Read(node, "alphaTo", model.alphaTo);
  ReadPlane(node, "scaleFrom", model.scaleFrom);
  ReadPlane(node, "scaleTo", model.scaleTo);
  ReadAngle(node, "rotateFrom", model.rotateFrom);
  ReadAngle(node, "rotateTo", model.rotateTo);
  ReadPlane(node, "positionFrom", model.positionFrom);
  ReadPlane(node, "positionTo", model.positionTo);
  return model;
}
