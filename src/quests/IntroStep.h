#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "quests/GuideStep.h"
#include "ui/UILocalize.h"

// A story line: the shared story panel ("GuideAnim/IntroAnim": a character,
// a text box with a localised label, a dimmed backdrop "IntroMask") plays
// its clip _CurrentAnimName. The panel is shown and hidden by the step's
// IntroCtr, which also chooses the clip.
class IntroStep : public GuideStep {
 public:
  std::string _CurrentAnimName;

  IntroStep() { animType = GuideAnimType::IntroAnim; }

  UILocalize* _LabelUILocalize() const { return _labelUILocalize.Get(); }
  engine::Animation* Anim() const { return anim.Get(); }
  // Plays _CurrentAnimName on the panel, when it has an animation player.
  void PlayEndAnim();

 protected:
  void InitStep() override;
  engine::Routine PlayAnim(engine::GameObject& animObject, std::function<void()> onStartEnd) override;
  void CloseAnim(engine::GameObject& animObject) override;

 private:
  engine::Ref<engine::Animation> anim;
  engine::Ref<UILocalize> _labelUILocalize;
};
