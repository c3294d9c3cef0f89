#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/tables/UpgradeModel.h"

// The free-upgrade offer of a board: after a plane purchase in the shop a
// video (or a few diamonds) may turn the bought plane into a higher one. One
// per board, in the board's container; the last offer time and the earned
// count are saved per board.
//
// The earned count is read, reset after a whole day and compared with its
// cap, but nothing raises it: the offer has no daily cap, only its 300 s
// spacing and the rows' chances.
class FreeUpgradeManager {
 public:
  static constexpr int MAX_EARNED_UPGRADE_TIMES = 5;
  static constexpr std::int64_t freeUpgradeInterval = 300;
  static constexpr int MAIN_SCENE_START_LEVEL = 6;
  static constexpr int EVENT_SCENE_START_LEVEL = 2;
  static constexpr std::int64_t ONE_DAY_SECONDS = 86400;

  // Reads the saved state of the board on screen; the board's free-upgrade
  // rows are copied when first needed.
  FreeUpgradeManager();
  // The same over rows of the caller's (a test's own chances).
  explicit FreeUpgradeManager(std::vector<UpgradeModel> rows);

  // Whether buying a plane of that level opens the offer: the maximum plane
  // level has reached the scene's start level, the first row whose level
  // below the shop's best matches, its chance, and 300 s on the corrected
  // clock since the last offer.
  bool ShouldShowUpgrade(int planeLevel);
  // Stamps the corrected current time as the board's last offer time.
  void UpdateLastShowTime();

  std::int64_t LastShowFreeUpgradeTime() const { return lastShowFreeUpgradeTime; }
  int EarnedTimes() const { return earnedTimes; }

 private:
  // At least a whole day on the device's clock since the last offer.
  bool ADayHasPassed() const;
  void ReadSaved();
  // The board's free-upgrade rows, copied once.
  const std::vector<UpgradeModel>& Rows();

  std::optional<std::vector<UpgradeModel>> freeUpgradeList;
  int startLevel = MAIN_SCENE_START_LEVEL;
  std::int64_t lastShowFreeUpgradeTime = 0;
  int earnedTimes = 0;
};
