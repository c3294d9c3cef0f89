/*
 * Plays the clip that IntroCtr has named on the panel's animation player, and keeps that player
 * and the label for later use by PlayEndAnim and the controller.
 */
#include "quests/IntroStep.h"

void IntroStep::InitStep() {
  GuideStep::InitStep();
  if (engine::GameObject* panel = animObj.Get()) {
    _labelUILocalize = engine::Ref(panel->GetComponentInChildren<UILocalize>(true));
    anim = engine::Ref(panel->GetComponent<engine::Animation>());
  }
}

engine::Routine IntroStep::PlayAnim(engine::GameObject& animObject, std::function<void()> onStartEnd) {
  anim = engine::Ref(animObject.GetComponent<engine::Animation>());
  // Called before the clip starts, so the caller does not wait for the entrance to finish.
  if (onStartEnd) onStartEnd();
  if (engine::Animation* player = anim.Get()) player->Play(_CurrentAnimName);
  co_await engine::NextFrame{};
}

void IntroStep::CloseAnim(engine::GameObject& animObject) {
  if (auto* player = animObject.GetComponent<engine::Animation>()) player->Stop();
}

void IntroStep::PlayEndAnim() {
  if (engine::Animation* player = anim.Get()) player->Play(_CurrentAnimName);
}
