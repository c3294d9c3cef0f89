#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Widget;

// An on/off control. Its checkmark widget is shown (alpha 1) when on and
// hidden (alpha 0) when off. Toggles sharing a group number above 0 are
// radio buttons: turning one on turns the others of the group off, and
// clicking the one that is on keeps it on unless the group may have none.
class Toggle : public Component, public PointerHandler {
 public:
  Toggle() = default;
  // A copy has no change handlers: they belong to the code that added them.
  Toggle(const Toggle& other);

  bool Value() const { return value_; }
  // Notifies onChange when the value changes.
  void SetValue(bool on);
  int Group() const { return group_; }
  void SetGroup(int group) { group_ = group; }
  bool OptionCanBeNone() const { return optionCanBeNone_; }
  void SetOptionCanBeNone(bool allowed) { optionCanBeNone_ = allowed; }
  void SetCheckmark(Widget* checkmark);

  // The active toggle of a group that is on; null when none is.
  static Toggle* ActiveOfGroup(int group);

  Delegate<void(bool)> onChange;

  // value, group, optionCanBeNone
  void ReadProperties(const Json& props) override;

 protected:
  void Start() override { ShowCheckmark(); }

 private:
  void OnClick() override;
  void ShowCheckmark();

  bool value_ = false;
  int group_ = 0;
  bool optionCanBeNone_ = false;
  Ref<Widget> checkmark_;
};

}  // namespace engine
