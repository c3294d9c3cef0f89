#pragma once

#include <cstdint>
#include <string_view>

// The tutorial step ids. A group of steps is named by the id of its first
// step; there is no step 56.
enum class _GuideID : std::int32_t {
  InVaild = -1,
  StartIntro_1 = 1,
  StartIntro_2 = 2,
  BuyPlane_1 = 3,
  BuyPlane_2 = 4,
  MergePlaneIntro_1 = 5,
  MergePlane_1 = 6,
  PutPlaneIntro_1 = 7,
  PutPlane_1 = 8,
  EndStartIntro_1 = 9,
  OpenBox_1 = 10,
  ReturnPlaneIntro_1 = 11,
  ReturnPlane_1 = 12,
  MergePlane_2 = 13,
  PutPlane_2 = 14,
  SpeedUpIntro_1 = 15,
  ClickSpeedUp_1 = 16,
  CostDiamondToSpeedUp_1 = 17,
  ClickCloseSpeedUp_1 = 18,
  EndSpeedUpIntro_1 = 19,
  FreeBonusIntro_1 = 20,
  ClickFreeBonus_1 = 21,
  ClickFreeBonusFree_1 = 22,
  ClickRankBtn_1 = 23,
  RankIntro_1 = 24,
  TaskIntro_1 = 25,
  SpinIntro_1 = 26,
  EquipIntro_1 = 27,
  ClickExchangeViewBtn_1 = 28,
  ClickExchangeBtn_1 = 29,
  ClickCloseExhcanegBtn_1 = 30,
  ClickShowShopView_1 = 31,
  ClickEquipView_1 = 32,
  ClickBuyEquip_1 = 33,
  ClickCloseShop_1 = 34,
  EquipFinishIntro_1 = 35,
  TimeWarpIntro_1 = 36,
  BoosterIntro_1 = 37,
  SpaceEnterIntro_1 = 38,
  BuyPlane_3 = 39,
  PutPlane_3 = 40,
  WarEnterIntro_1 = 41,
  BuyPlane_4 = 42,
  PutPlane_4 = 43,
  ShopIntro_1 = 44,
  ShopBtnClick_1 = 45,
  ShopIntro_2 = 46,
  SuppliesIntro_1 = 47,
  CliclSuppliesBtn_1 = 48,
  ClickDialyAirdropBoxBtn_1 = 49,
  SuppliesIntro_2 = 50,
  SuppliesIntro_3 = 51,
  ClickUpgradePageBtn_1 = 52,
  ClickUpgradeAirlineLevel_1 = 53,
  MedalIntro_1 = 54,
  ClickMedalBtn_1 = 55,
  ClickMedalHighBox_1 = 57,
  MedalIntro_2 = 58,
};

// "PutPlane_2" for 14; empty for a value that names no step.
std::string_view GuideIDName(int id);
// The step id of a name as GuideIDName spells it; -1 when it names none.
int GuideIDFromName(std::string_view name);
