#pragma once

#include <string>

// The sprite folder of a prop card kind's pictures ("Plane Earnings/",
// "Plane Discount/", "Offline Earnings/" for PropType 1, 2, 3); empty for any
// other kind. The card's current level follows as the sprite's name.
inline std::string OpenBoxCardFolder(int cardType) {
  switch (cardType) {
    case 1:
      return "Plane Earnings/";
    case 2:
      return "Plane Discount/";
    case 3:
      return "Offline Earnings/";
    default:
      return {};
  }
}
