/*
 * Translates between tutorial step ids and their names with one table that both directions search
 * from the top. The table repeats the enum of the header by hand, so a step added or renamed there
 * has to be changed here too.
 */
#include "quests/GuideID.h"

#include <array>
#include <utility>

namespace {

// 57 steps (1 to 58 without 56) and the -1 entry make 58. Raise the size with each new entry: a
// size too large would leave a {0, ""} pair at the end, and GuideIDFromName would then answer 0
// for an empty name.
constexpr std::array<std::pair<int, std::string_view>, 58> kNames{{
    {1, "StartIntro_1"},
    {2, "StartIntro_2"},
    {3, "BuyPlane_1"},
    {4, "BuyPlane_2"},
    {5, "MergePlaneIntro_1"},
    {6, "MergePlane_1"},
    {7, "PutPlaneIntro_1"},
    {8, "PutPlane_1"},
    {9, "EndStartIntro_1"},
    {10, "OpenBox_1"},
    {11, "ReturnPlaneIntro_1"},
    {12, "ReturnPlane_1"},
    {13, "MergePlane_2"},
    {14, "PutPlane_2"},
    {15, "SpeedUpIntro_1"},
    {16, "ClickSpeedUp_1"},
    {17, "CostDiamondToSpeedUp_1"},
    {18, "ClickCloseSpeedUp_1"},
    {19, "EndSpeedUpIntro_1"},
    {20, "FreeBonusIntro_1"},
    {21, "ClickFreeBonus_1"},
    {22, "ClickFreeBonusFree_1"},
    {23, "ClickRankBtn_1"},
    {24, "RankIntro_1"},
    {25, "TaskIntro_1"},
    {26, "SpinIntro_1"},
    {27, "EquipIntro_1"},
    {28, "ClickExchangeViewBtn_1"},
    {29, "ClickExchangeBtn_1"},
    {30, "ClickCloseExhcanegBtn_1"},
    {31, "ClickShowShopView_1"},
    {32, "ClickEquipView_1"},
    {33, "ClickBuyEquip_1"},
    {34, "ClickCloseShop_1"},
    {35, "EquipFinishIntro_1"},
    {36, "TimeWarpIntro_1"},
    {37, "BoosterIntro_1"},
    {38, "SpaceEnterIntro_1"},
    {39, "BuyPlane_3"},
    {40, "PutPlane_3"},
    {41, "WarEnterIntro_1"},
    {42, "BuyPlane_4"},
    {43, "PutPlane_4"},
    {44, "ShopIntro_1"},
    {45, "ShopBtnClick_1"},
    {46, "ShopIntro_2"},
    {47, "SuppliesIntro_1"},
    {48, "CliclSuppliesBtn_1"},
    {49, "ClickDialyAirdropBoxBtn_1"},
    {50, "SuppliesIntro_2"},
    {51, "SuppliesIntro_3"},
    {52, "ClickUpgradePageBtn_1"},
    {53, "ClickUpgradeAirlineLevel_1"},
    {54, "MedalIntro_1"},
    {55, "ClickMedalBtn_1"},
    {57, "ClickMedalHighBox_1"},
    {58, "MedalIntro_2"},
    {-1, "InVaild"},
}};

}  // namespace

std::string_view GuideIDName(int id) {
  for (const auto& [value, name] : kNames) {
    // The -1 entry is passed over, so -1 gives an empty name like any unknown id.
    if (value == id && value != -1) return name;
  }
  return {};
}

// The match is exact, case included: "PutPlane_2" gives 14, "putplane_2" gives -1.
int GuideIDFromName(std::string_view name) {
  for (const auto& [value, known] : kNames) {
    if (known == name) return value;
  }
  return -1;
}
