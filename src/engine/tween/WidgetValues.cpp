/*
 * Looks up the component that holds an object's alpha or colour on each call, with fixed defaults
 * when there is none.
 */
#include "engine/tween/WidgetValues.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine {

float AlphaOf(const GameObject& object) {
  // Uses the same widget-before-panel order as SetAlphaOf, so a fade starts from the value it goes
  // on to change.
  if (const auto* widget = object.GetComponent<Widget>()) return widget->Alpha();
  if (const auto* panel = object.GetComponent<Panel>()) return panel->Alpha();
  return 1.0f;
}

void SetAlphaOf(GameObject& object, float alpha) {
  if (auto* widget = object.GetComponent<Widget>()) {
    widget->SetAlpha(alpha);
  } else if (auto* panel = object.GetComponent<Panel>()) {
    panel->SetAlpha(alpha);
  }
}

Color ColorOf(const GameObject& object) {
  const auto* widget = object.GetComponent<Widget>();
  return widget ? widget->GetColor() : Color::White();
}

void SetColorOf(GameObject& object, const Color& color) {
  if (auto* widget = object.GetComponent<Widget>()) widget->SetColor(color);
}

}  // namespace engine
