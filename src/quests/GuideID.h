#pragma once

// The tutorial steps that features outside the tutorial name.
enum class _GuideID {
  EndStartIntro_1 = 9,
  SpeedUpIntro_1 = 15,
  ClickSpeedUp_1 = 16,
  ClickCloseSpeedUp_1 = 18,
  FreeBonusIntro_1 = 20,
  ClickRankBtn_1 = 23,
  EquipIntro_1 = 27,
  ClickExchangeViewBtn_1 = 28,
  ClickExchangeBtn_1 = 29,
  ClickCloseExhcanegBtn_1 = 30,
  ClickShowShopView_1 = 31,
  ClickEquipView_1 = 32,
  ClickBuyEquip_1 = 33,
  ClickCloseShop_1 = 34,
  EquipFinishIntro_1 = 35,
  BoosterIntro_1 = 37,
  ShopIntro_1 = 44,
  ShopBtnClick_1 = 45,
  SuppliesIntro_1 = 47,
  ClickDialyAirdropBoxBtn_1 = 49,
  MedalIntro_1 = 54,
  ClickMedalHighBox_1 = 57,
  MedalIntro_2 = 58,
};
