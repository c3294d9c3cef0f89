#pragma once

#include <memory>
#include <string>

#include "board/AirportInfoListModel.h"

// Chooses and loads the apron layout of the board on screen: the cells the
// user level grants plus the extra ones (a VIP member's parking cells, or the
// one membership-offer cell when the offer is shown), from the main board's
// or the event boards' layout folder. Holds no state.
class AirportController {
 public:
  static constexpr const char* MAIN_AIRPORT_PATH = "Config/Airport/";
  static constexpr const char* EVENT_AIRPORT_PATH = "Config/EventAirport/";

  // The layout for num cells plus the extra cells; null when no layout
  // exists for that count. A layout that exists but cannot be read is
  // logged and also gives null.
  std::shared_ptr<const AirportInfoListModel> LoadAirportInfo(int num) const;

  // The extra cells on top of the user level's.
  static int ExtraCells();
  // The layout asset's path for a total cell count.
  static std::string LayoutPath(int totalCells);
};
