/*
 * Controls the drag-to-launch step: GuideStart masks the screen, waits, then fills in where the
 * drag hint begins, and GuideCtrItem judges each drop while the step's group is current. An
 * accepted drop sets the plane running, raises the count of planes in play and ends the group; a
 * rejected one goes back to its place. GuideEnd records the end of the opening tutorial.
 */
#include "quests/PutPlaneItemCtr.h"

#include "board/PlaneFlyItem.h"
#include "board/PlaneItem.h"
#include "board/UserDataManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Props.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "quests/GuideBoard.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "quests/MoveStep.h"
#include "ui/SoundManager.h"

namespace {

// Accepts either a component or a game object as sender; null or any other kind of object gives
// null, because dynamic_cast passes null through.
engine::GameObject* DraggedObject(const engine::Ref<engine::Object>& sender) {
  engine::Object* object = sender.Get();
  if (auto* component = dynamic_cast<engine::Component*>(object)) return &component->gameObject();
  return dynamic_cast<engine::GameObject*>(object);
}

}  // namespace

void PutPlaneItemCtr::ReadProperties(const engine::Json& props) {
  GuideItemCtr::ReadProperties(props);
  engine::props::Read(props, "delayPlayTime", delayPlayTime);
}

int PutPlaneItemCtr::LaunchCell() const {
  const GuideStep* step = item.Get();
  // Without a step the id is -1, which matches neither tutorial id, so the cell is 0. A step with
  // the id PutPlane_3 gives cell 2.
  const int id = step != nullptr ? step->ID() : -1;
  return id == static_cast<int>(_GuideID::PutPlane_3) || id == static_cast<int>(_GuideID::PutPlane_4) ? 2 : 0;
}

engine::Routine PutPlaneItemCtr::GuideStart(engine::GameObject& /*sender*/, int /*guideID*/) {
  if (GuideStep* step = item.Get()) step->FullScreenMask();
  co_await engine::WaitForSeconds{delayPlayTime};
  engine::GameObject* cell = guide_board::Cell(LaunchCell());
  // Only a MoveStep has a drag start to fill in; with another kind of step nothing is set.
  if (auto* drag = dynamic_cast<MoveStep*>(item.Get())) {
    drag->_MoveStart = engine::Ref(cell);
    // The hole sits on the plane to launch unless the template says where.
    if (drag->_TargetCenter.IsNull()) drag->_TargetCenter = engine::Ref(cell);
  }
  co_await engine::NextFrame{};
}

bool PutPlaneItemCtr::GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& /*objs*/) {
  GuideManager_S& sequencer = GuideManager_S::Instance();
  // False leaves a drag outside this group to the caller, with the plane untouched.
  if (GuideManager_S::GetGuideIDConstById(sequencer.CurrentGuide()) != OwnGroup()) return false;
  engine::GameObject* dragged = DraggedObject(sender);
  if (dragged == nullptr) return false;
  const auto* flight = dragged->GetComponent<PlaneFlyItem>();
  // The PlaneItem sits two levels above the dragged object, and each level may be absent.
  engine::GameObject* group = dragged->Parent();
  engine::GameObject* owner = group != nullptr ? group->Parent() : nullptr;
  PlaneItem* planeItem = owner != nullptr ? owner->GetComponent<PlaneItem>() : nullptr;
  const int wanted = LevelManager::Instance().IsMainScene() ? 0 : 2;
  if (flight != nullptr && flight->UserOwnedPlane() && planeItem != nullptr &&
      flight->UserOwnedPlane()->OwnedPlanePos == wanted &&
      guide_board::InsideTrack(dragged->transform().WorldPosition())) {
    planeItem->ChangeItemToRun();
    SoundManager::Instance().PlayPutPlaneClip();
    if (UserDataManager* planes = InstanceManager::Instance().UserDataManager()) {
      planes->SetCurrentPlaneInPlay(planes->CurrentPlaneInPlay() + 1);
    }
    sequencer.CheckGuideStepsEnd(OwnGroup(), false, false);
    return true;
  }
  // The dragged object returns to its parent's origin; true marks the drop as handled here.
  dragged->transform().SetLocalPosition({});
  return true;
}

engine::Routine PutPlaneItemCtr::GuideEnd(engine::GameObject& /*sender*/, int guideID) {
  if (guideID == static_cast<int>(_GuideID::PutPlane_2)) CommonDataManager::Instance().SetInitGuideHadShow(true);
  co_await engine::NextFrame{};
}
