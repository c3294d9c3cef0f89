#pragma once

#include "engine/core/Vec2.h"
#include "quests/GuideHintCircle.h"
#include "quests/GuideStep.h"

// A tap hint: the shared hand presses on the step's target and a circle
// ripples under it, until the step closes.
//
// Template fields: "_DelayShowAnimTime", "_HandOffset", "_CircleOffset"
// (added to the target's point), plus those of GuideStep.
class ClickStep : public GuideStep {
 public:
  float _DelayShowAnimTime = 0.0f;
  engine::Vec2 _HandOffset{0.0f, -75.0f};
  engine::Vec2 _CircleOffset{0.0f, 0.0f};

  ClickStep() { animType = GuideAnimType::UITweenClick; }

  void ReadProperties(const engine::Json& props) override;

 protected:
  engine::Routine PlayAnim(engine::GameObject& anim, std::function<void()> onStartEnded) override;
  void CloseAnim(engine::GameObject& anim) override;
  // The hand and circle keep to a target that moves while they show (a HUD
  // button still sliding into place).
  void LateUpdate() override;

 private:
  engine::Routine GuideClickAnima(engine::Ref<engine::GameObject> anim);
  // Puts the hand and the circle on the target, each with its offset.
  void PlaceOnTarget();

  bool onTarget = false;

  engine::Ref<engine::GameObject> _Circle;
  engine::Ref<engine::GameObject> _Hand;
  GuideHintCircle circleParts;
};
