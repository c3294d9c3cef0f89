/*
 * Drives a hint's circle through three references taken once by Take; the other methods skip
 * whichever part is absent.
 */
#include "quests/GuideHintCircle.h"

// A null circle empties all three references, so a later Show or Hide does nothing.
void GuideHintCircle::Take(engine::GameObject* circle) {
  alpha = engine::Ref(circle != nullptr ? circle->GetComponent<engine::TweenAlpha>() : nullptr);
  scale = engine::Ref(circle != nullptr ? circle->GetComponent<engine::TweenScale>() : nullptr);
  sprite = engine::Ref(circle != nullptr ? circle->GetComponent<engine::Sprite>() : nullptr);
}

void GuideHintCircle::Show() {
  if (engine::Sprite* shown = sprite.Get()) shown->SetEnabled(true);
  if (engine::TweenAlpha* fade = alpha.Get()) fade->PlayForward();
  if (engine::TweenScale* grow = scale.Get()) grow->PlayForward();
}

void GuideHintCircle::Hide() {
  // Rewound while hiding, so that the next Show plays the ripple from its start.
  Reset();
  if (engine::Sprite* shown = sprite.Get()) shown->SetEnabled(false);
}

void GuideHintCircle::Reset() {
  if (engine::TweenAlpha* fade = alpha.Get()) fade->ResetToBeginning();
  if (engine::TweenScale* grow = scale.Get()) grow->ResetToBeginning();
}
