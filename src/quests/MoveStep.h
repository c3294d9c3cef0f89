#pragma once

#include "engine/core/Vec2.h"
#include "quests/GuideHintCircle.h"
#include "quests/GuideStep.h"

// A drag hint: the shared hand fades in at _MoveStart, slides to _MoveEnd
// with a circle where it started, fades out and starts over, until the step
// closes.
//
// Template fields: "_DelayShowAnimTime", "_MoveStart" and "_MoveEnd" (paths
// of objects below the step object; controllers may set them instead),
// "_HandOffset", "_CircleOffset", plus those of GuideStep.
class MoveStep : public GuideStep {
 public:
  float _DelayShowAnimTime = 0.0f;
  engine::Ref<engine::GameObject> _MoveStart;
  engine::Ref<engine::GameObject> _MoveEnd;
  engine::Vec2 _HandOffset{0.0f, -75.0f};
  engine::Vec2 _CircleOffset{0.0f, 0.0f};

  MoveStep() { animType = GuideAnimType::UITweenDrag; }

  void ReadProperties(const engine::Json& props) override;

 protected:
  void InitStep() override;
  engine::Routine PlayAnim(engine::GameObject& anim, std::function<void()> onStartEnded) override;
  void CloseAnim(engine::GameObject& anim) override;

 private:
  engine::Routine GuideDragAnima(engine::Ref<engine::GameObject> anim);

  std::string startPath;
  std::string endPath;
  engine::Ref<engine::GameObject> _Circle;
  engine::Ref<engine::GameObject> _Hand;
  GuideHintCircle circleParts;
};
