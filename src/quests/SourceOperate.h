#pragma once

#include <cstdint>
#include <string_view>

// The kind of gameplay input a tutorial step controller takes. The game
// offers only BuyPlane, DragPlane, OpenBox and RetrunPlane.
enum class SourceOperate : std::int32_t {
  InVaild = -1,
  BuyPlane = 0,
  DragPlane = 1,
  OpenBox = 2,
  RetrunPlane = 3,
  StarShow = 4,
  StarClick = 5,
  SpeedUp = 6,
  CostDiamondToSpeedUp = 7,
  StartIntro = 8,
  EvnetIntro = 9,
  EquipIntro = 10,
  EquipFinishIntro = 11,
  ClickDialyAirdropBoxBtn = 12,
};

// The value of a template's "source" (a name as above or its number);
// InVaild for anything else.
SourceOperate SourceOperateFromName(std::string_view name);
