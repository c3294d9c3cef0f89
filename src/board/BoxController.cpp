/*
 * Drops present boxes from two sources, a queue of waiting plane levels and a timer with a random
 * interval. Each live check serves the queue first and looks at the timer only when nothing waits.
 * Time away goes through a separate loop that draws its own intervals and touches neither the
 * queue nor the live timer. Both paths hand the plane to UserDataManager::PresentPlane and need a
 * free cell first.
 */
#include "board/BoxController.h"

#include <utility>
#include <vector>

#include "board/BoxType.h"
#include "board/GameStateManager.h"
#include "board/PositionManager.h"
#include "board/PresentBoxManager.h"
#include "board/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/RandomUtil.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "quests/GuideManager_S.h"

namespace {

// The saved list as plane levels; none when the text is not a JSON array of
// integers.
std::optional<std::vector<int>> ParseLevels(const std::string& text) {
  const std::optional<engine::Json> json = engine::JsonText::TryParse(text);
  if (!json || !json->is_array()) return std::nullopt;
  std::vector<int> levels;
  for (const engine::Json& item : *json) {
    // One bad element rejects the whole list: [5, 6.5] gives none, not [5].
    if (!item.is_number_integer()) return std::nullopt;
    levels.push_back(item.get<int>());
  }
  return levels;
}

bool HadShowInitGuide() { return GuideManager_S::Instance().HadShowInitGuideView(); }

}  // namespace

BoxController::BoxController(PresentBoxManager& owner) : owner(owner) {
  UpdateShowBoxInterval();
  LoadWaitToPresentBox();
}

void BoxController::SetIntervalDraw(std::function<int()> draw) {
  intervalDraw = std::move(draw);
  UpdateShowBoxInterval();
}

int BoxController::DrawInterval() const {
  if (intervalDraw) return intervalDraw();
  return RandomUtil::GetRandomNumber(MIN_BOX_INTERVAL, MAX_BOX_INTERVAL);
}

void BoxController::UpdateShowBoxInterval() { nextShowBoxInterval = DrawInterval(); }

void BoxController::LoadWaitToPresentBox() {
  const std::string text = NativeDataManager::Instance().WaitToPresentPlane();
  if (text.empty()) {
    // An empty text means that nothing waits and sets an empty list, while an unreadable one sets
    // nothing. CheckWaitPresentPlane() treats an empty and an absent list alike.
    GameStateManager::Instance().SetWaitToPresentBox(std::vector<int>{});
    return;
  }
  std::optional<std::vector<int>> levels = ParseLevels(text);
  if (!levels) {
    engine::Log::Error("The saved waiting boxes are not a list of plane levels and stay unread: " + text);
    return;
  }
  GameStateManager::Instance().SetWaitToPresentBox(std::move(levels));
}

void BoxController::CheckBox(float boxCoolInterval) {
  if (CheckWaitPresentPlane()) return;
  // Strictly greater: with an interval of 20, a count of 20.0 does not drop a box yet.
  if (!(boxCoolInterval > static_cast<float>(nextShowBoxInterval))) return;
  if (!HadShowInitGuide()) return;
  InstanceManager& board = InstanceManager::Instance();
  if (board.PositionManager() == nullptr || !board.PositionManager()->HasEmptyPos()) return;
  const std::optional<int> level = DrawBoxPlaneLevel();
  if (!level) return;
  board.UserDataManager()->PresentPlane(*level, BoxType::NormalType, -1);
  // The count restarts and a new interval is drawn only after a drop. The early returns above keep
  // both, so a box that came due on a full apron drops at the first check that finds a free cell
  // and an empty queue.
  owner.SetBoxCoolInterval(0.0f);
  UpdateShowBoxInterval();
}

bool BoxController::CheckWaitPresentPlane() {
  GameStateManager& state = GameStateManager::Instance();
  if (!state.WaitToPresentBox() || state.WaitToPresentBox()->empty()) return false;
  InstanceManager& board = InstanceManager::Instance();
  // True although nothing dropped: a waiting box holds back the normal one, so it gets the next
  // free cell.
  if (board.PositionManager() == nullptr || !board.PositionManager()->HasEmptyPos()) return true;
  // Copied out before the plane is presented, because the list may be replaced during that call.
  const int level = state.WaitToPresentBox()->front();
  board.UserDataManager()->PresentPlane(level, BoxType::HighLevelType, -1);
  // Listeners of the new plane may have changed the list meanwhile.
  std::vector<int> rest = state.WaitToPresentBox().value_or(std::vector<int>{});
  // Takes off the head just dropped and keeps entries appended behind it. Erasing from an empty
  // list would be undefined, hence the check.
  if (!rest.empty()) rest.erase(rest.begin());
  state.SetWaitToPresentBox(std::move(rest));
  return true;
}

// Spends the time away interval by interval. With 60 seconds and draws of 20, 25 and 15, 40 and
// then 15 seconds remain and two boxes drop; the third draw leaves 0 and ends the loop. Seconds
// left over, or left when the apron fills up, are discarded.
void BoxController::CheckOfflineBox(std::int64_t interval) {
  if (!HadShowInitGuide()) return;
  InstanceManager& board = InstanceManager::Instance();
  if (board.PositionManager() == nullptr) return;
  std::int64_t seconds = interval;
  int boxInterval = DrawInterval();
  while (true) {
    const std::int64_t remaining = seconds - boxInterval;
    if (remaining <= 0 || !board.PositionManager()->HasEmptyPos()) return;
    const int nextInterval = DrawInterval();
    const std::optional<int> level = DrawBoxPlaneLevel();
    if (!level) return;
    board.UserDataManager()->PresentPlane(*level, BoxType::NormalType, -1);
    seconds = remaining;
    boxInterval = nextInterval;
  }
}

// Without a level CheckBox() leaves its timer running, and CheckOfflineBox() gives up the rest of
// the time away.
std::optional<int> BoxController::DrawBoxPlaneLevel() const {
  InstanceManager& board = InstanceManager::Instance();
  if (board.CSVModelManager() == nullptr || board.UserDataManager() == nullptr) return std::nullopt;
  const CSVModelManager::WeightedLevels* candidates =
      board.CSVModelManager()->RandomPlaneDic().Find(board.UserDataManager()->MaxPlaneLevel());
  if (candidates == nullptr || candidates->empty()) return std::nullopt;
  return RandomUtil::GetRandomNumberByWeight(*candidates);
}
