/*
 * Decides whether the player may enter a leaderboard event by comparing the top plane level with a
 * threshold and, for the permanent board, by asking the stored remote configuration too. Without a
 * configuration or a board item the level alone decides.
 */
#include "social/GameEventHelper.h"

#include <exception>
#include <string_view>

#include "foundation/ConvertUtil.h"
#include "foundation/save/CommonDataManager.h"

int GameEventHelper::LevelUnlockMainRank() {
  // -1 marks a level not read yet; once another value is stored, a later change of the saved
  // setting is not seen here.
  if (levelUnlockMainRank == -1) levelUnlockMainRank = CommonDataManager::Instance().PermanentEventShowLevel();
  return levelUnlockMainRank;
}

bool GameEventHelper::CanEnterTimeTypeEvent() const {
  return CommonDataManager::Instance().MaxPlaneLevelInMainScene() > LEVEL_UNLOCK_EVENT_RANK - 1;
}

bool GameEventHelper::IsShouldEnterEvent(RankType type) {
  switch (type) {
    case RankType::Timed:
      return CanEnterTimeTypeEvent();
    case RankType::Permanent:
      if (CommonDataManager::Instance().MaxPlaneLevelInMainScene() < LevelUnlockMainRank()) return false;
      return !_gameEventConfig || IsRankItemAvailable(_gameEventConfig->permanent_rank);
  }
  return true;
}

bool GameEventHelper::IsRankItemAvailable(const std::optional<EventItem>& item) {
  if (!item) return true;
  if (item->close_any_group) return false;
  const std::string_view groups = item->event_close_group;
  if (groups.empty()) return true;
  const std::int32_t group = CommonDataManager::Instance().UserGroup();
  std::size_t from = 0;
  while (from <= groups.size()) {
    // With "3#x#7" and group 7 the parts are "3", "x" (skipped) and "7", which closes the board.
    // The last part has no "#" after it, so its end is clamped to the length and the next start,
    // 6, ends the loop.
    const std::size_t end = std::min(groups.find('#', from), groups.size());
    try {
      if (ConvertUtil::Str2Int(groups.substr(from, end - from)) == group) return false;
    } catch (const std::exception&) {
      // Not a number: it names no group.
    }
    from = end + 1;
  }
  return true;
}

std::optional<std::string> GameEventHelper::PermanentEventId() const {
  if (!_gameEventConfig || !_gameEventConfig->permanent_rank) return std::nullopt;
  return _gameEventConfig->permanent_rank->event_id;
}
