/*
 * Runs the tutorial step that gives a boxed plane and points the tap hint at it. GuideStart either
 * ends the step's group at once or records the gift, presents the plane and finds its cell by
 * comparing the owned planes before and after. GuideCtrItem then ends the group when the awaited
 * input arrives.
 */
#include "quests/OpenBoxItemCtr.h"

#include <set>
#include <string>

#include "board/BoxType.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/EventLogger.h"
#include "quests/GuideBoard.h"
#include "quests/GuideManager_S.h"

namespace {

// The cell of the plane that appeared since `before`; -1 when none did.
int NewCell(const UserDataManager& planes, const std::set<std::string>& before) {
  for (const auto& [key, plane] : planes.UserOwnedPlaneDic()) {
    if (before.count(key) == 0) return plane->OwnedPlanePos;
  }
  return -1;
}

}  // namespace

engine::Routine OpenBoxItemCtr::GuideStart(engine::GameObject& /*sender*/, int /*guideID*/) {
  CommonDataManager& saved = CommonDataManager::Instance();
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  PositionManager* positions = InstanceManager::Instance().PositionManager();
  const bool noRoom = planes == nullptr || positions == nullptr || !positions->HasEmptyPos();
  if (saved.GuideOpenedBox() || noRoom) {
    GuideManager_S::Instance().CheckGuideStepsEnd(OwnGroup(), false, true);
    co_return;
  }
  // Set before the plane is presented, so a later start of this step takes the early exit above
  // and gives no second box.
  saved.SetGuideOpenedBox(true);
  EventLogger::LogEventByScene("new_lose_funnel", "action", "open_box");
  // The keys must be collected before PresentPlane; taken afterwards they would include the new
  // plane and NewCell would return -1.
  std::set<std::string> before;
  for (const auto& [key, plane] : planes->UserOwnedPlaneDic()) before.insert(key);
  planes->PresentPlane(GUIDE_REWARD_BOX_LEVEL, BoxType::NormalType, GUIDE_REWARD_BOX_POS);
  const int cell = NewCell(*planes, before);
  if (GuideStep* step = item.Get()) {
    // With no new plane found, the hint falls back to the preferred cell.
    step->_TargetCenter = engine::Ref(guide_board::Cell(cell != -1 ? cell : GUIDE_REWARD_BOX_POS));
  }
  co_await engine::NextFrame{};
}

bool OpenBoxItemCtr::GuideCtrItem(engine::Ref<engine::Object> /*sender*/, const std::vector<std::any>& /*objs*/) {
  GuideManager_S::Instance().CheckGuideStepsEnd(OwnGroup(), false, false);
  return true;
}
