/*
 * Turns the release of a dragged plane into one inventory operation or a flight back to its cell.
 * The drag start raises the item's panel and announces the plane; the release lowers the panel,
 * resolves the surface, asks the tutorial and then tries the targets in order. The part must sit
 * two levels below its plane item and carry a PlaneFlyItem that has a plane, because the level and
 * position passed to the inventory come from there.
 */
#include "board/DragPlaneItem.h"

#include <algorithm>
#include <any>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/BoardNeighbours.h"
#include "board/CurrentBoard.h"
#include "board/PlaneFixItem.h"
#include "board/PlaneFlyItem.h"
#include "board/PlaneItem.h"
#include "board/PositionManager.h"
#include "board/TagConst.h"
#include "board/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Panel.h"
#include "foundation/ConvertUtil.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/GuideManager_S.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

namespace {

void SendRelease() { Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_ON_RELEASE_PLANE); }

engine::Vec2 MarkerPosition(const char* name) {
  engine::GameObject* marker = engine::GameObject::Find(name);
  if (marker == nullptr) throw std::runtime_error(std::string("The launch marker \"") + name + "\" is missing");
  return marker->transform().WorldPosition();
}

// Serves both the dragged part and the part it is dropped on. The result refers to the pointer
// held by the flight component, so a caller that goes on to change the board should copy it.
const std::shared_ptr<UserOwnedPlane>& PlaneOf(const engine::GameObject& part) {
  auto* flight = part.GetComponent<PlaneFlyItem>();
  if (flight == nullptr || !flight->UserOwnedPlane()) {
    throw std::runtime_error("The plane part \"" + part.Name() + "\" shows no plane");
  }
  return flight->UserOwnedPlane();
}

}  // namespace

PlaneItem* DragPlaneItem::Item() const {
  engine::GameObject* group = gameObject().Parent();
  engine::GameObject* item = group ? group->Parent() : nullptr;
  return item ? item->GetComponent<PlaneItem>() : nullptr;
}

// An item without a panel, or a part without the two parents, is left alone without an error.
void DragPlaneItem::SetItemPanelDepth(int depth) const {
  engine::GameObject* group = gameObject().Parent();
  engine::GameObject* item = group ? group->Parent() : nullptr;
  if (auto* panel = item ? item->GetComponent<engine::Panel>() : nullptr) panel->SetDepth(depth);
}

void DragPlaneItem::OnDragDropStart() {
  SetItemPanelDepth(DRAG_PANEL_DEPTH);
  std::vector<std::any> param{PlaneOf(gameObject())};
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_ONDRAG_PLANE, param);
}

void DragPlaneItem::OnDragDropRelease(engine::GameObject* surface) {
  try {
    // An exception from any step of the drop is logged here with its stack and goes no further.
    HandleRelease(surface);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("Dropping a plane failed: ") + e.what(), engine::Log::ThrownStackText());
  }
}

// The parked part of a plane item lies on its cell (and stays there while
// its plane flies): a drop on it is a drop on that cell.
engine::GameObject* DragPlaneItem::CellSurface(engine::GameObject* surface) {
  if (surface == nullptr || surface->GetComponent<PlaneFixItem>() == nullptr) return surface;
  engine::GameObject* cell = surface;
  // Three steps up from the parked part lead through its group and the item to the cell. With
  // fewer parents the loop ends on null and the surface itself is returned.
  for (int up = 0; up < 3 && cell != nullptr; ++up) cell = cell->Parent();
  return cell != nullptr ? cell : surface;
}

void DragPlaneItem::HandleRelease(engine::GameObject* surface) {
  // Lowering the panel comes first, so the item is back at depth 2 whichever branch, early return
  // or exception follows.
  SetItemPanelDepth(NORMAL_PANEL_DEPTH);
  surface = CellSurface(surface);
  std::vector<std::any> args{engine::Ref<engine::GameObject>(surface)};
  // The tutorial receives the resolved cell rather than the parked part. When it returns true the
  // inventory is not touched, and only the release message goes out.
  if (GuideManager_S::Instance().CheckGuideLogic(engine::Ref<engine::Object>(this), SourceOperate::DragPlane, args)) {
    SendRelease();
    return;
  }

  // This copy of the shared pointer keeps the plane alive while the calls below change the
  // inventory and the item.
  const std::shared_ptr<UserOwnedPlane> plane = PlaneOf(gameObject());
  PlaneItem* item = Item();
  if (item == nullptr) throw std::runtime_error("The plane part \"" + gameObject().Name() + "\" has no plane item");
  // Both markers are looked up before the branches, so the scene must hold them whatever the drop
  // lands on.
  const engine::Vec2 topLeft = MarkerPosition("TopLeft");
  const engine::Vec2 bottomRight = MarkerPosition("BottomRight");
  UserDataManager& planes = CurrentBoard::Planes();

  if (surface != nullptr && surface->CompareTag(TagConst::CELL)) {
    // A cell object's name is its position number: a cell named "7" is position 7.
    const int target = ConvertUtil::Str2Int(surface->Name());
    const std::vector<int>& empty = CurrentBoard::Positions().EmptyPositionList();
    if (std::find(empty.begin(), empty.end(), target) != empty.end()) {
      planes.MovePlane(plane->OwnedPlaneLevel, plane->OwnedPlanePos, target);
    } else {
      PlaneBackAnim();
    }
  } else if (surface != nullptr && surface->CompareTag(TagConst::PLANE)) {
    const std::shared_ptr<UserOwnedPlane> other = PlaneOf(*surface);
    planes.MergePlane(plane->OwnedPlaneLevel, plane->OwnedPlanePos, other->OwnedPlaneLevel, other->OwnedPlanePos);
  } else if (ReleaseInTackRect(topLeft, bottomRight, transform().WorldPosition())) {
    // "At least" rather than "equal": a count already above the capacity (a
    // membership that ended) must not let it climb further.
    if (planes.CurrentPlaneInPlay() >= planes.MaxPlaneInPlay()) {
      // A refused launch puts the part back at its cell's centre at once, without the flight of
      // PlaneBackAnim.
      transform().SetLocalPosition({});
      BoardNeighbours& neighbours = BoardNeighbours::Current();
      if (neighbours.IsToastShowing()) neighbours.CloseToast();
      neighbours.ShowToast(NO_ROOM_ON_THE_AIRLINE);
      SendRelease();
      return;
    }
    item->ChangeItemToRun();
    SoundManager::Instance().PlayPutPlaneClip();
    // With a capacity of 5, a launch at 4 planes makes the count 5, and the next one is refused by
    // the check above.
    planes.SetCurrentPlaneInPlay(planes.CurrentPlaneInPlay() + 1);
    QoBehaviorEventHelper::TrackFirstOperation("firsttime_run_plane", plane->OwnedPlaneLevel);
  } else if (surface != nullptr && surface->CompareTag(TagConst::TRASH)) {
    planes.TrashPlane(*plane);
  } else {
    PlaneBackAnim();
  }
  SendRelease();
}

bool DragPlaneItem::ReleaseInTackRect(engine::Vec2 leftTop, engine::Vec2 rightBottom, engine::Vec2 position) {
  // World y grows upwards, so the top left corner has the larger y. With corners (-3, 4) and (3,
  // -4), the point (0, 0) is inside and (3, 0), on the edge, is not.
  return leftTop.x < position.x && position.x < rightBottom.x && rightBottom.y < position.y && position.y < leftTop.y;
}

void DragPlaneItem::PlaneBackAnim() {
  engine::TweenPosition* tween = engine::TweenPosition::Begin(gameObject(), BACK_DURATION, {});
  tween->SetEasing(BackEasing());
}

engine::Easing DragPlaneItem::BackEasing() {
  // The curve is built once and shared. Its second key puts the part 60% of the way after 21.8% of
  // the time, about 0.04 s of a 0.2 s flight.
  static const engine::Easing easing(
      engine::AnimationCurve::Smooth({{0.0f, 0.0f}, {0.218f, 0.6f}, {0.547f, 0.872f}, {1.0f, 1.0f}}));
  return easing;
}

// Pausing and resuming are treated alike. A part at local zero is at rest in its cell and needs
// nothing; one that is away from it is released and flown back, with no inventory operation.
void DragPlaneItem::OnApplicationPause(bool /*paused*/) {
  if (transform().LocalPosition() == engine::Vec2{}) return;
  SendRelease();
  PlaneBackAnim();
}
