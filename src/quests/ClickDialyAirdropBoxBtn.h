/*
 * Points a tutorial step at one button by giving the window it belongs to and its object name; the
 * press handler is overridden as well.
 */
#pragma once

#include "quests/WindowButtonCtr.h"

// Step 49: the daily airdrop box of the supplies window.
class ClickDialyAirdropBoxBtn : public WindowButtonCtr {
 public:
  static constexpr const char* DIALY_AIRDROP_BOX_BTN = "BuyBtn_Dialy";
  bool GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& objs) override;
  Varkel::WindowID TargetWindow() const override { return Varkel::WindowID::WindowID_SuppliesView; }
  const char* TargetName() const override { return DIALY_AIRDROP_BOX_BTN; }
};
