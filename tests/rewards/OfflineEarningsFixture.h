#pragma once

#include <cstdint>
#include <string>

#include "MainScreenFixture.h"
#include "foundation/BigNumber.h"
#include "rewards/OfflineView.h"

namespace offline_testing {

// The real game on a main board with two planes (one flying unless told
// otherwise), returning from absences made of pauses of the fake clock.
class OfflineEarningsFixture : public main_screen_testing::MainScreenFixture {
 protected:
  // Seeds the board and starts the game (a launch without a leave time, or
  // with the last session's leave time that many seconds before the start).
  void StartOnBoard(bool flying = true, std::int64_t awaySeconds = 0);
  // Only the save of StartOnBoard, before a boot.
  void SeedBoard(bool flying, std::int64_t awaySeconds);
  // A pause of that many seconds, then the return check's 1.5 s and the
  // window's 0.5 s (and a few frames for the queue).
  void AwayFor(double seconds);

  static std::string LeaveTime();
  static bool OfflineWindowShown();
  static OfflineView* View();
  // The coins of that absence on the board on screen.
  static double OfflineCoins(std::int64_t interval);
  static double Plain(BigNumber number);
  // The board's coins right now.
  static double CoinsNow();
  // Taps a part of the offline window and lets the close finish.
  void TapPart(const char* name);
};

}  // namespace offline_testing
