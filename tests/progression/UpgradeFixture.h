#pragma once

#include <string>
#include <vector>

#include "board/EconomyFixture.h"
#include "progression/EquipmentManager.h"
#include "progression/ExchangeStarManager.h"
#include "progression/PropManager.h"
#include "support/BehaviorRecords.h"

namespace progression_testing {

// One row of the equipment compensation table.
struct CompensationRow {
  int id;
  int type;
  double min;
  int minUnits;
  double max;
  int maxUnits;
  int level;
};

// The board fixture served as the board on screen, its upgrade managers made
// by the game's own factories, and the upgrade notifications written into
// the journal by name (with the card kind or the row id where one is sent).
class UpgradeFixture : public board_testing::EconomyFixture {
 protected:
  UpgradeFixture();

  void WriteCompensation(const std::vector<CompensationRow>& rows);

  ExchangeStarManager& Stars();
  EquipmentManager& Equipment();
  PropManager& Cards();

  void SetCoins(double coins);
  static double Value(BigNumber number);
  // The journal entries of the upgrade notifications only.
  std::vector<std::string> Notes() const;

  // The behaviour records the upgrades report.
  testing_support::BehaviorRecords behaviour;
};

}  // namespace progression_testing
