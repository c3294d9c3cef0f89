#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/MakeUpTimeManager.h"

namespace board_testing {

// One row of the speed-up reward table: the milestone ids and coins of a
// plane level.
struct SpeedUpRewardRow {
  int planeLevel;
  int ids[3];
  double coins[3];
};

// One row of the equipment table, with its star price.
struct EquipmentRow {
  int id;
  int type;
  double value;
  int level;
  long long price = 10;
  int priceUnit = 0;
};

// One row of the booster table, with its price in planes.
struct BoosterRow {
  int id;
  int type;
  int level;
  double value;
  int costLevel = 8;
  int costNum = 1;
};

// One row of the offline revenue table: hours from, hours to, percent paid.
struct OfflineRow {
  double fromHours;
  double toHours;
  int percent;
};

// The board fixture with its managers served as the board on screen, as the
// income and the timer find them in the game, and the speed-up timer beside
// them. Tables are replaced before the board is entered.
class EconomyFixture : public BoardFixture {
 protected:
  EconomyFixture();

  void WriteSpeedUpRewards(const std::vector<SpeedUpRewardRow>& rows);
  void WriteEquipment(const std::vector<EquipmentRow>& rows);
  void WriteBoosters(const std::vector<BoosterRow>& rows);
  void WriteOfflineRevenue(const std::vector<OfflineRow>& rows);

  // Builds the board with its timer and makes it the board on screen.
  void EnterBoard();
  MakeUpTimeManager& Timer();
  // A new timer read from the saves, as the next start of the game makes it;
  // only before the board is entered (the board serves the first timer).
  void RestartTimer();

  // The server-corrected clock.
  static void SetNow(std::int64_t utcSeconds);
  static void AdvanceClock(std::int64_t seconds);

 private:
  std::unique_ptr<MakeUpTimeManager> timer;
  bool entered = false;
};

}  // namespace board_testing
