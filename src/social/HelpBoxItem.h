#pragma once

#include <memory>
#include <string>

#include "social/HelpBoxOutputModel.h"
#include "ui/ItemBase.h"

class HelpBoxController;

// One box of the help-box page: its owner, "helped/max" with a slider and the
// help button. Helping another member's box marks it helped and pays one
// diamond with a short "+1" animation; a box already helped or full only
// shows its toast. The player's own box has no help button and its own look.
//
// Objects by name: "UserNameLabel", "HelpBtn" (with "HelpLabel"),
// "HelpTimesSlider", "HelpTimesLabel", "HelpBoxItemBg", "HelpInfoTrs",
// "HelpAnima" (alpha and position tweens), "RequestingLabel",
// "HelpReceivedLabel".
class HelpBoxItem : public ItemBase {
 public:
  static constexpr const char* HELP_BTN_SPRITE_NAME = "Help/help_btn";
  static constexpr const char* HELP_BTN_SPRITE_NAME_N = "Help/help_btn_n";
  static constexpr const char* HELP_BOX_ITEM_BG_SPRITE_NAME = "Help/help_box_bg_m";
  static constexpr const char* SLIDER_Y = "Help/slider_energy_y";
  static constexpr int HELP_SLIDER_LENGTH = 350;

  void ReadHelpBox(const HelpBoxOutputModel::BoxInfo& box, const std::shared_ptr<HelpBoxController>& controller);
  void UpdateHelpedBox(const HelpBoxOutputModel::BoxInfo& box);
  void Help();
  static void Helped();
  static void MaxHelped();

  const std::string& BoxID() const { return boxId; }
  // The slider's width for a help count; an empty slider when the box has no
  // help limit.
  static int SliderWidth(int helpTimes, int maxHelpTimes);

 protected:
  void OnItemStart() override {}
  void OnItemDestroy() override {}

 private:
  engine::GameObject* Object(const char* name) const;
  void ShowHelpTimes(int helpTimes);
  void GreyButton();

  std::weak_ptr<HelpBoxController> controller;
  std::string boxId;
};
