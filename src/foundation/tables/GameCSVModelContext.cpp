/*
 * Answers the table catalogue's questions about the running game by forwarding each one to a
 * manager singleton: the scene level to LevelManager, the flags and the user group to
 * CommonDataManager, the next equipment levels to NativeDataManager. The object keeps no copy of
 * any answer, so a reply is as current as the manager behind it.
 */
#include "foundation/tables/GameCSVModelContext.h"

#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"

std::int32_t GameCSVModelContext::CurrentLevel() const {
  return static_cast<std::int32_t>(LevelManager::Instance().GetCurrentLevel());
}

bool GameCSVModelContext::NewNumerical176() const { return CommonDataManager::Instance().AbTestNewNumericalValue176(); }

bool GameCSVModelContext::NewNumerical177() const { return CommonDataManager::Instance().AbTestNewNumericalValue177(); }

std::int32_t GameCSVModelContext::UserGroup() const { return CommonDataManager::Instance().UserGroup(); }

bool GameCSVModelContext::UseNewOffline() const { return CommonDataManager::Instance().IsUseNewOffline(); }

// The saved flag behind the game state's medal-system switch.
bool GameCSVModelContext::UseMedalSystem() const { return CommonDataManager::Instance().UseNewUpgradeCardRule(); }

std::int32_t GameCSVModelContext::CanBuyTrackEquipLevel() const {
  return NativeDataManager::Instance().CurCanBuyTrackEquipLevel();
}

std::int32_t GameCSVModelContext::CanBuyPlaneEquipLevel() const {
  return NativeDataManager::Instance().CurCanBuyPlaneEquipLevel();
}
