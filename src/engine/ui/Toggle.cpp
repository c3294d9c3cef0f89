/*
 * Keeps a toggle's value, its checkmark and its radio group in step. Clicks go through SetValue,
 * which updates the group and the checkmark before it notifies onChange.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"
#include "engine/ui/Widget.h"

namespace engine {

Toggle::Toggle(const Toggle& other)
    : Component(other),
      PointerHandler(other),
      value_(other.value_),
      group_(other.group_),
      optionCanBeNone_(other.optionCanBeNone_),
      checkmark_(other.checkmark_) {}

void Toggle::SetCheckmark(Widget* checkmark) {
  checkmark_ = checkmark;
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (Widget* w = checkmark_.Get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::SetValue(bool on) {
  if (on == value_) return;
  value_ = on;
  // Only turning on reaches the others, so their SetValue(false) calls go no further. They notify
  // their own handlers before this toggle does, with value_ here already true.
  if (on && group_ > 0) {
    for (Toggle* other : GameObject::FindObjectsOfType<Toggle>()) {
      if (other != this && other->group_ == group_) other->SetValue(false);
    }
  }
  ShowCheckmark();
  onChange.Invoke(value_);
}

Toggle* Toggle::ActiveOfGroup(int group) {
  for (Toggle* t : GameObject::FindObjectsOfType<Toggle>()) {
    if (t->group_ == group && t->value_) return t;
  }
  return nullptr;
}

void Toggle::OnClick() {
  if (value_ && group_ > 0 && !optionCanBeNone_) return;
  SetValue(!value_);
}

void Toggle::ReadProperties(const Json& props) {
  // Written straight to the field: loading neither notifies handlers nor touches the group, and
  // Start shows the result.
  props::Read(props, "value", value_);
  props::Read(props, "group", group_);
  props::Read(props, "optionCanBeNone", optionCanBeNone_);
}

}  // namespace engine
