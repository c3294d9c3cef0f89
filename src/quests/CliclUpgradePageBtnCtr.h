#pragma once

#include "quests/WindowButtonCtr.h"

// Step 52: the upgrade tab of the supplies window.
class CliclUpgradePageBtnCtr : public WindowButtonCtr {
 public:
  static constexpr const char* UPGRADE_BTN = "UpgradeBtn";

  Varkel::WindowID TargetWindow() const override { return Varkel::WindowID::WindowID_SuppliesView; }
  const char* TargetName() const override { return UPGRADE_BTN; }
};
