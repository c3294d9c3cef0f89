/*
 * Runs the tutorial's plane merges from two sides. When the step starts, CheckCanMerge picks a
 * pair of cells from the step's id, tests it and points the hint at it. When the player drops a
 * plane, GuideCtrItem judges the drop by the objects involved, merges through the board data and
 * moves the tutorial on. The two sides share no state, so the pair merged may differ from the pair
 * hinted.
 */
#include "quests/MergePlaneItemCtr.h"

#include <string>

#include "board/AirportItem.h"
#include "board/PlaneFlyItem.h"
#include "board/PlaneItem.h"
#include "board/TagConst.h"
#include "board/UserDataManager.h"
#include "engine/core/Transform.h"
#include "foundation/scene/InstanceManager.h"
#include "quests/GuideBoard.h"
#include "quests/GuideConst.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "quests/MoveStep.h"

namespace {

// The sender may be a component or the game object itself; null or another type gives nullptr.
engine::GameObject* DraggedObject(const engine::Ref<engine::Object>& sender) {
  engine::Object* object = sender.Get();
  if (auto* component = dynamic_cast<engine::Component*>(object)) return &component->gameObject();
  return dynamic_cast<engine::GameObject*>(object);
}

// Planes are keyed by the cell number as text, so cell 3 is found under "3".
std::shared_ptr<UserOwnedPlane> PlaneOn(int cell) {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  if (planes == nullptr) return nullptr;
  const auto* found = planes->UserOwnedPlaneDic().Find(std::to_string(cell));
  return found != nullptr ? *found : nullptr;
}

// A gap anywhere between the cell and its plane item counts as not unboxed, so a missing plane
// holds the hint back just as a boxed one does.
bool Unboxed(int cell) {
  engine::GameObject* object = guide_board::Cell(cell);
  const auto* airportItem = object != nullptr ? object->GetComponent<AirportItem>() : nullptr;
  engine::GameObject* planeObject = airportItem != nullptr ? airportItem->_PlaneItem() : nullptr;
  const auto* planeItem = planeObject != nullptr ? planeObject->GetComponent<PlaneItem>() : nullptr;
  return planeItem != nullptr && planeItem->CurrentBoxType() == BoxType::NoBoxType;
}

}  // namespace

bool MergePlaneItemCtr::MergeCells(int& target, int& dragged) const {
  const GuideStep* step = item.Get();
  const int id = step != nullptr ? step->ID() : -1;
  if (id == static_cast<int>(_GuideID::MergePlane_1)) {
    target = 0;
    dragged = 1;
    return true;
  }
  if (id != static_cast<int>(_GuideID::MergePlane_2)) return false;
  target = 0;
  dragged = 3;
  // The tutorial box lands on cell 3 unless that cell was taken: then its
  // plane is the other one of cell 0's level.
  const auto first = PlaneOn(0);
  const auto onThree = PlaneOn(3);
  if (first == nullptr || (onThree != nullptr && onThree->OwnedPlaneLevel == first->OwnedPlaneLevel)) return true;
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  if (planes == nullptr) return true;
  // With level 1 on cell 0, level 4 on cell 3 and level 1 on cell 5, this picks 5. Cell 0 is
  // skipped because a plane can't pair with itself. If nothing fits, the pair stays 0 and 3, which
  // CheckCanMerge then rejects.
  for (const auto& [key, plane] : planes->UserOwnedPlaneDic()) {
    if (plane->OwnedPlanePos != 0 && plane->OwnedPlaneLevel == first->OwnedPlaneLevel && !plane->IsInPlay) {
      dragged = plane->OwnedPlanePos;
      return true;
    }
  }
  return true;
}

bool MergePlaneItemCtr::CheckCanMerge() {
  int target = 0;
  int dragged = 0;
  if (!MergeCells(target, dragged)) return false;
  const auto first = PlaneOn(target);
  const auto second = PlaneOn(dragged);
  if (first == nullptr || second == nullptr || !Unboxed(target) || !Unboxed(dragged)) return false;
  if (first->OwnedPlaneLevel != second->OwnedPlaneLevel) return false;
  engine::GameObject* targetCell = guide_board::Cell(target);
  engine::GameObject* draggedCell = guide_board::Cell(dragged);
  if (targetCell == nullptr || draggedCell == nullptr) return false;
  // Only a MoveStep has drag ends to set; other step types still get the target center below.
  if (auto* drag = dynamic_cast<MoveStep*>(item.Get())) {
    drag->_MoveStart = engine::Ref(draggedCell);
    drag->_MoveEnd = engine::Ref(targetCell);
  }
  // Halfway between the cells in world space: for x of -100 and 100 this object goes to 0. The
  // step then refers to this object, so its position is what centers the target.
  const engine::Vec2 middle = (targetCell->transform().WorldPosition() + draggedCell->transform().WorldPosition()) * 0.5f;
  transform().SetWorldPosition(middle);
  if (GuideStep* step = item.Get()) step->_TargetCenter = engine::Ref(&gameObject());
  return true;
}

engine::Routine MergePlaneItemCtr::GuideStart(engine::GameObject& /*sender*/, int /*guideID*/) {
  (void)CheckCanMerge();
  co_await engine::NextFrame{};
}

bool MergePlaneItemCtr::GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& objs) {
  GuideManager_S& sequencer = GuideManager_S::Instance();
  // False is returned before anything is touched; from here on, true covers a merge as well as a
  // plane sent back.
  if (GuideManager_S::GetGuideIDConstById(sequencer.CurrentGuide()) != OwnGroup()) return false;
  engine::GameObject* dragged = DraggedObject(sender);
  if (dragged == nullptr) return false;
  const auto* flight = dragged->GetComponent<PlaneFlyItem>();
  engine::GameObject* surface = nullptr;
  if (!objs.empty()) {
    // The pointer form of any_cast gives null instead of throwing, so a first value of another
    // type counts as a drop on no surface.
    if (const auto* ref = std::any_cast<engine::Ref<engine::GameObject>>(&objs.front())) surface = ref->Get();
  }
  const auto* targetFlight = surface != nullptr ? surface->GetComponent<PlaneFlyItem>() : nullptr;
  // Cell 0 is the drop target of both hinted merges, so its own plane must stay there.
  if (flight == nullptr || !flight->UserOwnedPlane() || flight->UserOwnedPlane()->OwnedPlanePos == 0 ||
      surface == nullptr || !surface->CompareTag(TagConst::PLANE) || targetFlight == nullptr ||
      !targetFlight->UserOwnedPlane()) {
    dragged->transform().SetLocalPosition({});
    return true;
  }
  const auto& plane = flight->UserOwnedPlane();
  const auto& target = targetFlight->UserOwnedPlane();
  if (UserDataManager* planes = InstanceManager::Instance().UserDataManager()) {
    planes->MergePlane(plane->OwnedPlaneLevel, plane->OwnedPlanePos, target->OwnedPlaneLevel, target->OwnedPlanePos);
  }
  sequencer.CheckGuideStepsEnd(GuideConst::ENTER_GAME, false, false);
  return true;
}
