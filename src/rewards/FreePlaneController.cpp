/*
 * Decides whether a free plane is on offer. UpdateFreePlane withdraws a pending offer when no
 * video can be shown, leaves one alone while it can, and otherwise asks DueFreePlaneLevel for a
 * new level.
 */
#include "rewards/FreePlaneController.h"

#include <string>

#include "ads/VideoAdsManager.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "rewards/SavedSeconds.h"

void FreePlaneController::UpdateFreePlane() {
  // Counted before any return, so checks that change nothing count too.
  ++checks;
  ++totalChecks;
  GameStateManager& state = GameStateManager::Instance();
  if (!VideoAdsManager::Instance().CanShowVideoAd(AdPlaceName::free_plane, false)) {
    // An offer nobody can watch goes.
    if (state.IsFreePlaneValid()) state.ChangeFreePlaneToInvailid();
    return;
  }
  if (state.IsFreePlaneValid()) return;
  const int level = DueFreePlaneLevel();
  if (level != GameStateManager::INVALID_FREE_PLANE) state.SetFreePlaneLevel(level);
}

int FreePlaneController::DueFreePlaneLevel() {
  constexpr int none = GameStateManager::INVALID_FREE_PLANE;
  InstanceManager& board = InstanceManager::Instance();
  ::UserDataManager* planes = board.UserDataManager();
  ::CSVModelManager* tables = board.CSVModelManager();
  if (planes == nullptr || tables == nullptr) return none;
  const int threshold = LevelManager::Instance().IsMainScene() ? FREE_PLANE_START_LEVEL : EVENT_SCENE_START_LEVEL;
  const int maxLevel = planes->MaxPlaneLevel();
  // The threshold itself is not enough: the main scene starts at level 8, other scenes at level 2.
  if (maxLevel <= threshold) return none;
  const auto& rows = tables->FreePlaneList();
  // Rows start at level 1, so level 8 reads rows[7]; a level beyond the table gives no offer.
  const int index = maxLevel - 1;
  if (index < 0 || index >= static_cast<int>(rows.size())) return none;
  const int offered = rows[static_cast<std::size_t>(index)]->free_plane_level;
  if (planes->BoughtPlaneDic().Find(std::to_string(offered)) == nullptr) return none;
  const std::int64_t since = GameStateManager::Instance().CurrentUTCTimeSeconds() -
                             SavedSeconds(NativeDataManager::Instance().LastShowFreePlaneTime());
  // 299 s is too early, 300 s is enough. A clock set back gives a negative span and no offer.
  if (since < FREE_PLANE_SHOW_INTERVAL) return none;
  return offered;
}
