#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "progression/ShopWindowContextData.h"
#include "progression/SwitcherUpdate.h"

// The plane shop's two tabs, planes and equipment. The equipment tab opens
// past plane level 9 of the board, after the tutorial, or on an event
// board; locked, its tap says how to open it. The bar remembers its tab:
// opening the shop with `None` keeps the last one (planes the first time).
// Each draw reports the tab to the shop's callback (given on the first
// call, kept for later ones) and to the analytics.
class SwicherBar : public engine::Component {
 public:
  static constexpr const char* SELECT_BTN_SPRITE = "btnSelect";
  static constexpr const char* UNSELECT_BTN_SPRITE = "btnUnSelect";
  static constexpr const char* UNLOCK_BTN_SPRITE = "btnUnlock";
  static constexpr int EQUIPMENT_LEVEL = 9;

  void UpdateSwicherBar(CurrentChoosenBar currentChoosen, SwitcherUpdate::OnSwitchBarUpdate onSwitcherUpdate = {});
  void OnClickPlaneBar();
  void OnClickEquipBar();

  CurrentChoosenBar CurrentBar() const { return currentChoosenBar; }
  bool IsEquipmentUnlock() const { return isEquipmentUnlock; }

 private:
  void FindParts();
  void UpdateBarState();

  engine::Ref<engine::GameObject> _EquipLockLabel;
  engine::Ref<engine::GameObject> _EquipChoosenLabel;
  engine::Ref<engine::GameObject> _EquipUnchoosenLabel;
  engine::Ref<engine::GameObject> _PlaneUnchoosenLabel;
  engine::Ref<engine::GameObject> _PlaneChoosenLabel;
  engine::Ref<engine::Sprite> _PlaneBarBtn;
  engine::Ref<engine::Sprite> _EquipBarBtn;
  CurrentChoosenBar currentChoosenBar = CurrentChoosenBar::None;
  bool isEquipmentUnlock = true;
  bool partsFound = false;
  SwitcherUpdate::OnSwitchBarUpdate onSwitcherUpdate;
};
