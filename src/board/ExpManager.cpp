/*
 * Loads a board's level and experience from the save, adds experience to them and writes each
 * change back. Level-ups pass through GrantLevelUp, which runs after the new level is stored and
 * isLevelMax is up to date, so listeners read the new state.
 */
#include "board/ExpManager.h"

#include <string>

#include "board/BoardNeighbours.h"
#include "foundation/debug/DebugManager.h"
#include "foundation/ConvertUtil.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "progression/LevelUpController.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

ExpManager::ExpManager(CSVModelManager& tableSource) : tables(tableSource) {
  NativeDataManager& saves = NativeDataManager::Instance();
  userLevel = saves.UserLevel();
  isLevelMax = userLevel >= LevelCount();
  const std::string exp = saves.CurrentUserExp();
  currentUserExp = exp.empty() ? 0 : ConvertUtil::Str2Long(exp);
}

// The level's rewards are granted and saved with the level before anyone
// hears of it, so a kill at any later moment loses none of them.
void ExpManager::GrantLevelUp() {
  LevelUpController(tables, userLevel).AddLevelUpReward();
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_LEVEL_UP);
}

int ExpManager::LevelCount() const { return static_cast<int>(tables.UserLevelDataList().size()); }

std::int64_t ExpManager::LevelUpUserExp() const {
  // Levels start at 1 and rows at 0, so level 1 reads row 0.
  return tables.UserLevelDataList().at(static_cast<std::size_t>(userLevel - 1))->LevelUpXp;
}

std::int64_t ExpManager::CurrentUserExp() const { return isLevelMax ? 2 * LevelUpUserExp() : currentUserExp; }

void ExpManager::AddUserExp(int exp) {
  NativeDataManager& saves = NativeDataManager::Instance();
  // In this debug mode each call gains one level until the top, and the amount of experience is
  // ignored.
  if (DebugManager::Instance().UserLevelDebug()) {
    if (userLevel < LevelCount()) {
      ++userLevel;
      saves.SetUserLevel(userLevel);
      isLevelMax = userLevel >= LevelCount();
      GrantLevelUp();
    }
    isLevelMax = userLevel >= LevelCount();
    return;
  }

  // The need is read before the level rises, because it depends on the current level. With a need
  // of 100, 90 held and 30 added, the level goes up and 20 remain.
  const std::int64_t need = LevelUpUserExp();
  currentUserExp += exp;
  if (currentUserExp >= need && userLevel < LevelCount()) {
    ++userLevel;
    currentUserExp -= need;
    saves.SetUserLevel(userLevel);
    saves.SetCurrentUserExp(std::to_string(currentUserExp));
    if (userLevel >= LevelCount()) isLevelMax = true;
    GrantLevelUp();
    BoardNeighbours::Current().TrackLevelUp(userLevel);
    return;
  }
  if (userLevel >= LevelCount()) isLevelMax = true;
  saves.SetCurrentUserExp(std::to_string(currentUserExp));
}
