#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/DropDown.h"

// A drop-down that overrides the player's A/B user group (0 to 3). The
// grouping only assigns a group while none is stored, so a chosen one stays;
// the analytics group name follows at the next start.
class UserGroupSelection : public engine::Component {
 public:
  void Awake() override;
  void Start() override { Refresh(); }

  // The items "0" to "3" and the current group ("-1" before one is assigned).
  void Refresh();

 private:
  void OnChanged(const std::string& item);

  engine::Ref<engine::DropDown> mList;
};
