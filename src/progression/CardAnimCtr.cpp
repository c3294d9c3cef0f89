/*
 * Swaps the drawing depths of a card's two sprites; a second call swaps them back.
 */
#include "progression/CardAnimCtr.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/WidgetParts.h"

void CardAnimCtr::SetCardDepth() {
  auto* front = widgets::Part<engine::Sprite>(transform(), "_CardForward").Get();
  auto* back = widgets::Part<engine::Sprite>(transform(), "_CardBack").Get();
  if (front == nullptr || back == nullptr) return;
  // Both depths are read before either is written: front 3 and back 5 become 5 and 3, and the
  // label gets 6.
  const int frontDepth = front->Depth();
  const int backDepth = back->Depth();
  front->SetDepth(backDepth);
  back->SetDepth(frontDepth);
  if (auto* number = widgets::Part<engine::Label>(transform(), "_NumLabel").Get()) number->SetDepth(backDepth + 1);
}
