/*
 * Loads the tables first and the track's path second, so an exception from the table step leaves
 * the path unread.
 */
#include "board/BoardAssets.h"

#include <optional>

#include "board/PathPointListModel.h"
#include "foundation/scene/BoardBuildFailure.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/ConfigTableError.h"

void BoardAssets::LoadPlayable() {
  InstanceManager::Instance().LoadPlayableAssets();
  // The planes cannot fly without the track's path.
  if (!PathPointListModel::Load()) {
    const ConfigTableError error(PathPointListModel::TRACK_PATH, std::nullopt, "", "the track's path cannot be read");
    // Told before the throw, since nothing after the throw runs here.
    BoardBuildFailure::Tell(error);
    throw error;
  }
}
