#pragma once

#include <string>

// Where one small card of the reward box window's layout sits (local to the
// cards' parent); the field names are those of the layout assets.
struct OpenBoxCardPosInfoModel {
  std::string CardId;
  int PositonX = 0;
  int PositonY = 0;
};
