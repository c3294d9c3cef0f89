/*
 * Puts two planes and, if asked, the time of the last leave into the save, then starts the game so
 * that it comes back from an absence. SeedBoard must run before StartGame, and StartOnBoard keeps
 * that order. AwayFor makes later absences by pausing the host, and the static helpers read the
 * save, the window and the coins back.
 */
#include "OfflineEarningsFixture.h"

#include "RewardBalances.h"
#include "board/CalculateMoneyUtil.h"
#include "board/UserOwnedPlane.h"
#include "engine/json/JsonText.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "ui/GameUIUtils.h"
#include "ui/UICenterMasterManager.h"

namespace offline_testing {

void OfflineEarningsFixture::StartOnBoard(bool flying, std::int64_t awaySeconds) {
  SeedBoard(flying, awaySeconds);
  StartGame();
  // The board is given time to settle just for a plain launch; after an absence the caller times
  // the return itself.
  if (awaySeconds == 0) host.RunFor(2.0);
}

void OfflineEarningsFixture::SeedBoard(bool flying, std::int64_t awaySeconds) {
  LevelManager::Instance().GetCurrentLevel();
  engine::Json planes = engine::Json::object();
  for (int cell : {0, 1}) {
    UserOwnedPlane plane;
    plane.OwnedPlaneLevel = 3;
    plane.OwnedPlanePos = cell;
    plane.IsInPlay = flying && cell == 0;
    planes[std::to_string(cell)] = plane.ToJson();
  }
  NativeDataManager::Instance().SetUserOwnedPlaneDic(engine::JsonText::Write(planes));
  // Zero writes no leave time. Otherwise the clock's milliseconds are cut to seconds first: a
  // clock at 5,000,000 with 600 seconds away stores 4400.
  if (awaySeconds > 0) {
    NativeDataManager::Instance().SetUserLeaveGameTime(std::to_string(clock->UtcMillis() / 1000 - awaySeconds));
  }
}

void OfflineEarningsFixture::AwayFor(double seconds) {
  host.PauseFor(seconds);
  host.RunFor(2.1);
}

std::string OfflineEarningsFixture::LeaveTime() { return NativeDataManager::Instance().UserLeaveGameTime(); }

bool OfflineEarningsFixture::OfflineWindowShown() {
  return GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_OfflineView);
}

OfflineView* OfflineEarningsFixture::View() {
  return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<OfflineView>(
      Varkel::WindowID::WindowID_OfflineView);
}

// The number is a copy, so FixNumber leaves the caller's value alone. Each unit is a factor of
// 1,000: 5 with units 2 gives 5,000,000.
double OfflineEarningsFixture::Plain(BigNumber number) {
  number.FixNumber();
  double value = number.number;
  for (int unit = 0; unit < number.units; ++unit) value *= 1000.0;
  return value;
}

double OfflineEarningsFixture::OfflineCoins(std::int64_t interval) {
  return Plain(CalculateMoneyUtil::GetOfflineMoney(interval));
}

double OfflineEarningsFixture::CoinsNow() { return reward_testing::Coins(); }

void OfflineEarningsFixture::TapPart(const char* name) {
  host.Tap(ScreenOf(*View()->GetObject(name)));
  host.Step(2);
}

}  // namespace offline_testing
