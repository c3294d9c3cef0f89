/*
 * Passes the widget's panel and depth to the renderer at Awake and again in every LateUpdate.
 */
#include "ui/UIEffectWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"

void UIEffectWidget::Awake() {
  mRender = gameObject().GetComponent<engine::SortedRenderer>();
  SetAlpha(0.0f);
  TakeSlot();
}

void UIEffectWidget::TakeSlot() {
  engine::SortedRenderer* renderer = mRender.Get();
  if (renderer == nullptr) return;
  if (engine::Panel* panel = GetPanel()) {
    renderer->SetWidgetSlot(*panel, Depth());
  } else {
    // Without a panel, the slot given earlier is withdrawn.
    renderer->ClearWidgetSlot();
  }
}
