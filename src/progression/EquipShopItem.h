#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BigNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/tables/EquipmentModel.h"
#include "progression/EquipShopItemController.h"
#include "ui/ItemViewBase.h"

// One row of the shop's equipment tab: a level of track equipment or of the
// plane card with its picture, name and bonus, and a button that says owned,
// buys the next level with event stars, or shows a lock for the levels
// beyond it. Rows are recycled by the list: every redraw sets the button's
// tap anew.
class EquipShopItem : public ItemViewBase {
 public:
  static constexpr const char* GREEN_BTN_SPRITE = "GreenBtn";
  static constexpr const char* BLUE_BTN_SPRITE = "BlueBtn3";
  static constexpr const char* GRAY_BTN_SPRITE = "GrayBtn";
  static constexpr const char* EQUIPMENT_LOCALIZE_KEY = "SplitStr/EquipShopItem/Bg/EquipmentInfo/Label_";
  static constexpr const char* EQUIPMENT_NAME_KEY = "SplitStr/EquipShopItem/Bg/Equipment/Name_";
  static constexpr int REVOLUTION_STAR_SIZE = 80;
  static constexpr float SHORT_OF_STARS_ALPHA = 0.7f;

  enum class ButtonState { None, Owned, Buyable, ShortOfStars, Locked };

  // Binds the row to row `rowIndex` of the equipment table in its current
  // order and redraws it.
  void InitView(int rowIndex);
  void UpdateItemState();

  std::int32_t EquipId() const { return equipId; }
  const std::shared_ptr<const EquipmentModel>& CurrentEquipModel() const { return currentEquipModel; }
  ButtonState State() const { return state; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void Bind();
  void UpdateView();
  void UpdateButtonState();
  void ShowButton(ButtonState shown);
  void OnClickBuyBtn();
  BigNumber Price() const;
  static BigNumber OwnedStars();

  std::int32_t equipId = 0;
  std::shared_ptr<EquipShopItemController> controller;
  std::shared_ptr<const EquipmentModel> currentEquipModel;
  ButtonState state = ButtonState::None;
  bool bound = false;

  engine::Ref<engine::Sprite> _EquipmentSprite;
  engine::Ref<engine::Label> _EquipmentName;
  engine::Ref<engine::Label> _SprietDes;
  engine::Ref<engine::Label> _DescriptLabel;
  engine::Ref<engine::Button> _BuyBtn;
  engine::Ref<engine::Sprite> _BuyBtnSprite;
  engine::Ref<engine::Label> _BtnMoney;
  engine::Ref<engine::GameObject> _BtnOwned;
  engine::Ref<engine::GameObject> _BtnSprite;
  engine::Ref<engine::Sprite> _StarSpr;
};
