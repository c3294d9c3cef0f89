/*
 * Decides whether a plane purchase opens the free-upgrade offer, and keeps the time of the last
 * one. Construction loads the saved state; ShouldShowUpgrade then tests the cheap conditions first
 * and reads the rows last. It only asks: the spacing holds because the caller stamps each offer
 * through UpdateLastShowTime.
 */
#include "rewards/FreeUpgradeManager.h"

#include <string>
#include <utility>

#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "foundation/RandomUtil.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "rewards/SavedSeconds.h"

namespace {


}  // namespace

FreeUpgradeManager::FreeUpgradeManager() { ReadSaved(); }

FreeUpgradeManager::FreeUpgradeManager(std::vector<UpgradeModel> rows) : freeUpgradeList(std::move(rows)) {
  ReadSaved();
}

const std::vector<UpgradeModel>& FreeUpgradeManager::Rows() {
  if (!freeUpgradeList) {
    // Copied at the first purchase that asks: the board's tables are loaded
    // by then, and a board that never sells a plane never reads them.
    freeUpgradeList.emplace();
    if (::CSVModelManager* tables = InstanceManager::Instance().CSVModelManager()) {
      for (const auto& row : tables->FreeUpgradeList()) freeUpgradeList->push_back(*row);
    }
  }
  return *freeUpgradeList;
}

void FreeUpgradeManager::ReadSaved() {
  NativeDataManager& saved = NativeDataManager::Instance();
  lastShowFreeUpgradeTime = SavedSeconds(saved.LastShowFreeUpgradeTime());
  // Needs lastShowFreeUpgradeTime from the line above. The zero goes to the save first, so the
  // read below picks it up.
  if (ADayHasPassed()) saved.SetEarnedFreeUpgradeTimes(0);
  earnedTimes = saved.EarnedFreeUpgradeTimes();
}

bool FreeUpgradeManager::ADayHasPassed() const {
  return Varkel::TimeUtils::GetCurrentUTSeconds() - lastShowFreeUpgradeTime >= ONE_DAY_SECONDS;
}

bool FreeUpgradeManager::ShouldShowUpgrade(int planeLevel) {
  if (earnedTimes >= MAX_EARNED_UPGRADE_TIMES) {
    if (ADayHasPassed()) {
      earnedTimes = 0;
      NativeDataManager::Instance().SetEarnedFreeUpgradeTimes(0);
    }
    // The call that resets the count still answers false; the next purchase is the first that can
    // pass.
    return false;
  }
  const ::UserDataManager* board = InstanceManager::Instance().UserDataManager();
  if (board == nullptr) return false;
  startLevel = LevelManager::Instance().IsMainScene() ? MAIN_SCENE_START_LEVEL : EVENT_SCENE_START_LEVEL;
  if (board->MaxPlaneLevel() < startLevel) return false;
  const UpgradeModel* row = nullptr;
  for (const UpgradeModel& candidate : Rows()) {
    // With a best buyable level of 12, a row of minus_level 2 matches a bought plane of level 10.
    // The first match wins, and only its rate is rolled.
    if (board->MaxCanBuyPlaneLevel() - candidate.minus_level == planeLevel) {
      row = &candidate;
      break;
    }
  }
  if (row == nullptr || !RandomUtil::IsInRate(row->rate)) return false;
  return GameStateManager::Instance().CurrentUTCTimeSeconds() - lastShowFreeUpgradeTime >= freeUpgradeInterval;
}

void FreeUpgradeManager::UpdateLastShowTime() {
  lastShowFreeUpgradeTime = GameStateManager::Instance().CurrentUTCTimeSeconds();
  NativeDataManager::Instance().SetLastShowFreeUpgradeTime(std::to_string(lastShowFreeUpgradeTime));
}
