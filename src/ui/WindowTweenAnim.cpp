/*
 * Plays a list of tween steps on the objects of a window. ReadProperties fills the steps, Awake
 * binds each to its target object, and Play then creates one tween per bound step. Callbacks are
 * stored apart from the steps and joined to them by list index at each Play.
 */
#include "ui/WindowTweenAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Widget.h"
#include "ui/AnimCurveUtil.h"

void WindowTweenAnim::ReadProperties(const engine::Json& props) {
  auto it = props.find("models");
  if (it == props.end()) return;
  if (!it->is_array()) {
    engine::Log::Error("A window animation's \"models\" is not a list");
    return;
  }
  // A present list replaces the former steps entirely, while an absent or malformed one leaves
  // them alone. Each entry adds one step even if it is malformed, so the indexes used for
  // callbacks stay those of the template.
  models.clear();
  for (const auto& node : *it) models.push_back(WindowTweenModel::FromJson(node));
}

void WindowTweenAnim::Awake() { ResolveTargets(); }

// The first pass gives the component's own object to steps with an empty path or "."; the second
// looks up the remaining paths. Targets already set are kept. A path that is not found leaves the
// target null, and Play skips that step.
void WindowTweenAnim::ResolveTargets() {
  for (WindowTweenModel& model : models) {
    if (model.tweenObj || (!model.tweenObjPath.empty() && model.tweenObjPath != ".")) continue;
    model.tweenObj = &gameObject();
  }
  for (WindowTweenModel& model : models) {
    if (model.tweenObj || model.tweenObjPath.empty()) continue;
    if (engine::Transform* target = transform().Find(model.tweenObjPath)) {
      model.tweenObj = &target->gameObject();
    } else {
      engine::Log::Error("The window animation of " + gameObject().Name() + " has no object " + model.tweenObjPath);
    }
  }
}

void WindowTweenAnim::SetAnimaCallBakcByIndex(int index, std::function<void()> callback) {
  callbacks[index] = std::move(callback);
}

void WindowTweenAnim::Init() {
  for (WindowTweenModel& model : models) model.Init();
}

void WindowTweenAnim::Play() {
  for (std::size_t i = 0; i < models.size(); ++i) {
    WindowTweenModel& model = models[i];
    // The callback is copied, so replacing it while the tween runs takes effect from the next
    // Play.
    std::function<void()> callback;
    if (auto it = callbacks.find(static_cast<int>(i)); it != callbacks.end()) callback = it->second;
    engine::GameObject* target = model.tweenObj.Get();
    if (target == nullptr) continue;

    engine::TweenComponent* tween = nullptr;
    switch (model.animType) {
      case TweenType::Alpha: {
        // An object without a Widget gets the tween but no start alpha at this point.
        if (auto* widget = target->GetComponent<engine::Widget>()) widget->SetAlpha(model.alphaFrom);
        auto* alpha = target->AddComponent<engine::TweenAlpha>();
        alpha->SetFrom(model.alphaFrom);
        alpha->SetTo(model.alphaTo);
        tween = alpha;
        break;
      }
      case TweenType::Scale: {
        target->transform().SetLocalScale(model.scaleFrom);
        auto* scale = target->AddComponent<engine::TweenScale>();
        scale->SetFrom(model.scaleFrom);
        scale->SetTo(model.scaleTo);
        tween = scale;
        break;
      }
      case TweenType::Rotate: {
        target->transform().SetLocalRotation(model.rotateFrom);
        auto* rotation = target->AddComponent<engine::TweenRotation>();
        rotation->SetFrom(model.rotateFrom);
        rotation->SetTo(model.rotateTo);
        tween = rotation;
        break;
      }
      case TweenType::Position: {
        target->transform().SetLocalPosition(model.positionFrom);
        auto* position = target->AddComponent<engine::TweenPosition>();
        position->SetFrom(model.positionFrom);
        position->SetTo(model.positionTo);
        tween = position;
        break;
      }
    }
    // Reached with null when animType was given as a number outside 0..3, since such a value
    // matches no case.
    if (tween == nullptr) continue;

    // An inline curve wins over a name. A curve found by name is kept in the step, so later plays
    // skip the lookup.
    if (model.curve == nullptr && !model.curveName.empty()) {
      model.curve = AnimCurveUtil::Instance().GetAnimCurveByName(model.curveName);
    }
    tween->SetDuration(model.duration);
    tween->SetDelay(model.startDelay);
    tween->SetEasing(engine::Easing(model.curve));
    tween->SetEnabled(false);
    engine::Ref<engine::TweenComponent> self(tween);
    tween->AddOnFinished(
        [self, callback] {
          if (callback) callback();
          // The callback runs first and may already have destroyed the tween or its object, hence
          // the check through the Ref. Destroying the component keeps finished tweens from piling
          // up over repeated shows.
          if (engine::TweenComponent* finished = self.Get()) engine::Destroy(*finished);
        },
        true);
    tween->PlayForward();
  }
}
