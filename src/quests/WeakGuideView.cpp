/*
 * Picks one hint when the window opens and acts it out with a hand and a circle. InitWindow finds
 * the manager, CheckGuideInit asks it for a merge, a launch and a purchase in that order, the
 * Place methods position hand and circle, and ShowHand starts the looping drag or click animation.
 * With no manager, no parts or nothing to hint, the window closes itself after a delay. A shake,
 * or a plane being added when none can be bought, closes it the same way.
 */
#include "quests/WeakGuideView.h"

#include <optional>

#include "board/Airport.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Props.h"
#include "engine/ui/Sprite.h"
#include "quests/WeakGuideManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"

namespace {

using Varkel::WindowID;

// All four are in seconds. A drag cycle lasts its two pauses plus the move, so 1.5 s for a move of
// 1 s; a click cycle adds 0.7 s to the press.
constexpr float kDragPause = 0.1f;
constexpr float kFadeOutPause = 0.4f;
constexpr float kPressHold = 0.2f;
constexpr float kReleasePause = 0.5f;

}  // namespace

void WeakGuideView::ReadProperties(const engine::Json& props) {
  WindowBase::ReadProperties(props);
  engine::props::Read(props, "_HandOffset", _HandOffset);
  engine::props::Read(props, "_CircleOffset", _CircleOffset);
}

void WeakGuideView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  if (engine::GameObject* holder = engine::GameObject::Find("WeakGuideManager")) {
    weakGuideManager = holder->GetComponent<WeakGuideManager>();
  }
  CheckGuideInit();
}

void WeakGuideView::CheckGuideInit() {
  WeakGuideManager* manager = weakGuideManager.Get();
  // The place and animation methods use Hand and Circle without checking them, so this test has to
  // come first.
  if (manager == nullptr || Hand() == nullptr || Circle() == nullptr) {
    (void)StartRoutine(DelayCloseWindow(CLOSE_DELAY));
    return;
  }
  int pos_1 = -1;
  int pos_2 = -1;
  int pos = -1;
  if (manager->CheckCanMerge(pos_1, pos_2)) {
    shownHint = Hint::Merge;
    // The cells go in swapped: the hand drags from the larger cell number to the smaller.
    if (PlaceMergeHint(pos_2, pos_1)) ShowHand(true);
  } else if (manager->CheckCanPut(pos)) {
    shownHint = Hint::Launch;
    if (PlaceLaunchHint(pos)) ShowHand(true);
  } else if (manager->CheckCanBuy()) {
    shownHint = Hint::Buy;
    PlaceBuyHint();
    ShowHand(false);
  } else {
    (void)StartRoutine(DelayCloseWindow(CLOSE_DELAY));
  }
}

engine::GameObject* WeakGuideView::CellObject(int cell) {
  const Airport* airport = WeakGuideManager::MainAirport();
  if (airport == nullptr) return nullptr;
  const auto found = airport->AirportDic().find(cell);
  return found != airport->AirportDic().end() ? found->second.Get() : nullptr;
}

// Takes the object's position from its parent's space through world space into the space of the
// hand's parent, where the hand's local position and tween ends are given. Without a parent, local
// is taken as world.
engine::Vec2 WeakGuideView::PointOf(engine::GameObject& object) const {
  const engine::Transform& own = object.transform();
  const engine::Vec2 world =
      own.Parent() != nullptr ? own.Parent()->TransformPoint(own.LocalPosition()) : own.LocalPosition();
  const engine::Transform* handParent = Hand()->transform().Parent();
  return handParent != nullptr ? handParent->InverseTransformPoint(world) : world;
}

bool WeakGuideView::PlaceMergeHint(int fromCell, int toCell) {
  engine::GameObject* from = CellObject(fromCell);
  engine::GameObject* to = CellObject(toCell);
  // Both cells are found before anything moves, so on failure hand and circle stay where they
  // were.
  if (from == nullptr || to == nullptr) return false;
  const engine::Vec2 fromPoint = PointOf(*from);
  const engine::Vec2 toPoint = PointOf(*to);
  engine::GameObject& hand = *Hand();
  if (auto* move = hand.GetComponent<engine::TweenPosition>()) {
    move->SetFrom(fromPoint + _HandOffset);
    move->SetTo(toPoint + _HandOffset);
  }
  // The hand is put at the start directly as well, since the tween plays only after the first
  // pause.
  hand.transform().SetLocalPosition(fromPoint + _HandOffset);
  Circle()->transform().SetLocalPosition(fromPoint + _CircleOffset);
  return true;
}

bool WeakGuideView::PlaceLaunchHint(int cell) {
  engine::GameObject* from = CellObject(cell);
  if (from == nullptr) return false;
  const engine::Vec2 point = PointOf(*from);
  engine::GameObject& hand = *Hand();
  // The hand drags towards the track: the end point is the template's.
  if (auto* move = hand.GetComponent<engine::TweenPosition>()) move->SetFrom(point + _HandOffset);
  hand.transform().SetLocalPosition(point + _HandOffset);
  Circle()->transform().SetLocalPosition(point + _CircleOffset);
  return true;
}

void WeakGuideView::PlaceBuyHint() {
  const std::optional<ObjectNameMap> objects = GameUIUtils::GetWindowAllObjects(WindowID::WindowID_MainView);
  if (objects) {
    const auto found = objects->find(BUY_PLANE_BTN_NAME);
    // If the button is not found, the position held before is used.
    if (found != objects->end() && found->second.Get() != nullptr) _BuyPlaneBtnPos = PointOf(*found->second);
  }
  Hand()->transform().SetLocalPosition(_BuyPlaneBtnPos + _HandOffset);
  Circle()->transform().SetLocalPosition(_BuyPlaneBtnPos + _CircleOffset);
}

void WeakGuideView::ShowHand(bool drag) {
  // Active before the routine starts, as its loop runs only while the hand is active in the
  // hierarchy.
  Hand()->SetActive(true);
  Circle()->SetActive(true);
  (void)StartRoutine(drag ? GuideDragAnima() : GuideClickAnima());
}

engine::Routine WeakGuideView::GuideDragAnima() {
  engine::GameObject* hand = Hand();
  auto* fade = hand->GetComponent<engine::TweenAlpha>();
  auto* move = hand->GetComponent<engine::TweenPosition>();
  if (fade == nullptr || move == nullptr) co_return;
  const float moveSeconds = move->Duration();
  fade->PlayForward();
  while (hand->ActiveInHierarchy()) {
    co_await engine::WaitForSeconds{kDragPause};
    ShowCircleAnima();
    move->PlayForward();
    co_await engine::WaitForSeconds{moveSeconds};
    CloseCircleAnima();
    fade->PlayReverse();
    co_await engine::WaitForSeconds{kFadeOutPause};
    // Rewound only after the fade-out pause, so the hand does not jump back to its start as soon
    // as the drag ends.
    move->ResetToBeginning();
    fade->ResetToBeginning();
  }
}

engine::Routine WeakGuideView::GuideClickAnima() {
  engine::GameObject* hand = Hand();
  auto* press = hand->GetComponent<engine::TweenScale>();
  auto* fade = hand->GetComponent<engine::TweenAlpha>();
  if (press == nullptr || fade == nullptr) co_return;
  const float pressSeconds = press->Duration();
  fade->PlayForward();
  while (hand->ActiveInHierarchy()) {
    press->PlayForward();
    co_await engine::WaitForSeconds{pressSeconds};
    // The circle shows once the press is complete and stays for 0.7 s, through the hold and the
    // release.
    ShowCircleAnima();
    co_await engine::WaitForSeconds{kPressHold};
    press->PlayReverse();
    co_await engine::WaitForSeconds{kReleasePause};
    CloseCircleAnima();
  }
}

void WeakGuideView::ShowCircleAnima() {
  engine::GameObject* circle = Circle();
  if (auto* sprite = circle->GetComponent<engine::Sprite>()) sprite->SetEnabled(true);
  if (auto* fade = circle->GetComponent<engine::TweenAlpha>()) fade->PlayForward();
  if (auto* grow = circle->GetComponent<engine::TweenScale>()) grow->PlayForward();
}

void WeakGuideView::CloseCircleAnima() {
  engine::GameObject* circle = Circle();
  if (auto* fade = circle->GetComponent<engine::TweenAlpha>()) fade->ResetToBeginning();
  if (auto* grow = circle->GetComponent<engine::TweenScale>()) grow->ResetToBeginning();
  // Hidden last, with the tweens already rewound, so the next ShowCircleAnima plays them from
  // their beginning.
  if (auto* sprite = circle->GetComponent<engine::Sprite>()) sprite->SetEnabled(false);
}

engine::Routine WeakGuideView::DelayCloseWindow(float seconds) {
  // Set ahead of the wait, so a notification during it starts no second close.
  closing = true;
  co_await engine::WaitForSeconds{seconds};
  GameUIUtils::OnCloseWindow(WindowID::WindowID_WeakGuideView);
}

std::vector<std::uint32_t>& WeakGuideView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_ADD_PLANE);
  notifyList.push_back(NotifyConst::CMD_INPUT_SHAKE);
  return notifyList;
}

void WeakGuideView::HandleNoti(const Varkel::Notification& notification) {
  const bool shaken = notification.name == NotifyConst::CMD_INPUT_SHAKE;
  // Applies to whichever hint is shown, merge and launch included; without a manager an added
  // plane closes nothing.
  const bool cannotBuy = notification.name == NotifyConst::CMD_ADD_PLANE && weakGuideManager.Get() != nullptr &&
                         !weakGuideManager->CheckCanBuy();
  if ((shaken || cannotBuy) && !closing) (void)StartRoutine(DelayCloseWindow(CLOSE_DELAY));
}

void WeakGuideView::OnDestroyWindow() {
  // Needed when the window closes without input: while the flag is set the manager holds its idle
  // count at zero, and no further hint would open.
  if (WeakGuideManager* manager = weakGuideManager.Get()) manager->SetIsShowWeakGuide(false);
}
