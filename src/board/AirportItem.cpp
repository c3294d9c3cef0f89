/*
 * Runs one cell's own parts: the shade that follows plane drags and the plus that opens the
 * membership window. Bind looks the parts up, and OnItemStart can only wire what Bind has already
 * found. Each cell subscribes to the drag notifications and picks out its own by comparing the
 * payload with its object's name.
 */
#include "board/AirportItem.h"

#include <any>
#include <memory>
#include <string>

#include "board/BoardObjects.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Sprite.h"
#include "progression/EntranceHelper.h"
#include "store/VIPLogController.h"
#include "store/VIPLogModel.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

namespace {

// The payload's cell as text: the parked part sends the cell's name, the
// draggable part its position number.
std::string CellText(const std::any& value) {
  // The pointer form of any_cast gives null on another type, so both can be tried in turn. An int
  // 7 becomes "7" and matches the cell of that name.
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
  return {};
}

}  // namespace

void AirportItem::Bind() {
  // A repeated call keeps the parts found the first time.
  if (bound) return;
  bound = true;
  engine::GameObject& self = gameObject();
  shade = BoardObjects::Child(self, "AirItemShade");
  plus = BoardObjects::Child(self, "Plus");
  colliderObj = self.GetComponent<engine::Collider>() ? &self : nullptr;
  background = self.GetComponent<engine::Sprite>();
}

engine::GameObject* AirportItem::_AirItemShade() const { return shade.Get(); }
engine::GameObject* AirportItem::_AirItemPlus() const { return plus.Get(); }

// Looked up on every call, unlike the parts kept by Bind, because Airport moves plane items from
// one cell to another.
engine::GameObject* AirportItem::_PlaneItem() const { return BoardObjects::Child(gameObject(), "PlaneItem"); }

void AirportItem::OnItemStart() {
  if (engine::GameObject* button = plus.Get()) {
    // The handler holds a Ref, not a bare pointer, so a click after the cell is gone does nothing.
    engine::EventListener::Get(*button).onClick.Assign([self = engine::Ref<AirportItem>(this)](engine::GameObject&) {
      if (AirportItem* cell = self.Get()) cell->ShowVipView();
    });
  }
  if (engine::GameObject* collider = colliderObj.Get()) collider->SetName(gameObject().Name());
}

std::vector<std::uint32_t>& AirportItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_PLANE_DRAG_OVER);
  notifyList.push_back(NotifyConst::CMD_PLANE_DRAG_OUT);
  return notifyList;
}

void AirportItem::HandleNoti(const Varkel::Notification& notification) {
  if (notification.param.empty() || CellText(notification.param.front()) != gameObject().Name()) return;
  engine::GameObject* cellShade = shade.Get();
  if (!cellShade) return;
  if (notification.name == NotifyConst::CMD_PLANE_DRAG_OVER) cellShade->SetActive(true);
  if (notification.name == NotifyConst::CMD_PLANE_DRAG_OUT) cellShade->SetActive(false);
}

void AirportItem::ShowVipView() {
  SoundManager::Instance().PlayButtonClip();
  auto context = std::make_shared<VIPLogModel>(VIPLogController::LOGIN_FROM_ADD_ARPON);
  // Set before the window opens, so code that runs during the opening already sees this entrance.
  EntranceHelper::SubEntrance = SubEntrance::add_arpon;
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_MemberShipView, context);
}
