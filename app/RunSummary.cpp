/*
 * Collects the closing figures of a run from the clock and the board's managers, then formats them
 * as one line. Reading and formatting are separate so that the figures can be taken before the
 * host quits and printed afterwards.
 */
#include "app/RunSummary.h"

#include <cstdio>

#include "foundation/BigNumber.h"
#include "board/MoneyManager.h"
#include "board/UserDataManager.h"
#include "engine/time/Time.h"
#include "foundation/scene/InstanceManager.h"

namespace app {

RunSummary ReadRunSummary() {
  RunSummary summary;
  summary.gameSeconds = engine::Time::ScaledTime();
  summary.frames = engine::Time::FrameCount();
  const InstanceManager& boards = InstanceManager::Instance();
  // Each manager is tested on its own; a missing one leaves its figures unset, and the line omits
  // them.
  if (MoneyManager* money = boards.MoneyDataManager()) {
    BigNumber coins = money->CurrentUserMoney();  // the display form scales a copy
    summary.coins = coins.ToString();
  }
  if (const UserDataManager* planes = boards.UserDataManager()) {
    summary.planes = static_cast<int>(planes->UserOwnedPlaneDic().Size());
    summary.flying = planes->CurrentPlaneInPlay();
  }
  return summary;
}

std::string FormatRunSummary(const RunSummary& summary) {
  char head[96];
  std::snprintf(head, sizeof head, "skyport: %.2f s of game time in %llu frames", summary.gameSeconds,
                static_cast<unsigned long long>(summary.frames));
  std::string line = head;
  if (summary.coins) line += "; coins " + *summary.coins;
  if (summary.planes) {
    line += "; " + std::to_string(*summary.planes) + (*summary.planes == 1 ? " plane" : " planes");
    // Flying planes are shown only inside the plane count: 3 owned and 1 flying gives "; 3 planes
    // (1 flying)".
    if (summary.flying) line += " (" + std::to_string(*summary.flying) + " flying)";
  }
  return line;
}

}  // namespace app
