/*
 * Flies the free bonus across the main window and takes it away again. OnItemStart sends it in,
 * and InitPathAnima picks what follows: the repeating sway or the tutorial's single crossing. A
 * tap, the time limit in Update and the close notification all lead to DestroyItem, which lets
 * only the first request through and starts the routine that ends in the explosion and the
 * removal. These steps share doPath, the crossing to kill when the bonus leaves, and the flags
 * isClicked and isInDestroy.
 */
#include "rewards/FreeBonusItem.h"

#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "online/QoBehaviorEventHelper.h"
#include "rewards/FreeBonusCounter.h"
#include "rewards/FreeBonusView.h"
#include "rewards/PathUtil.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

using Varkel::WindowID;

namespace {

constexpr float kTiltWait = 0.1f;
constexpr float kRestartWait = 2.0f;
constexpr float kPathWait = 4.0f;

engine::GameObject* Part(engine::Transform& root, const char* name) {
  engine::Transform* found = root.FindDeep(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

}  // namespace

FreeBonusCounter* FreeBonusItem::Counter() {
  engine::GameObject* main = GameUIUtils::GetWindowObject(WindowID::WindowID_MainView);
  return main != nullptr ? main->GetComponent<FreeBonusCounter>() : nullptr;
}

void FreeBonusItem::OnItemStart() {
  if (engine::GameObject* ufo = Part(transform(), "_UFOSpr")) {
    if (auto* sprite = ufo->GetComponent<engine::Sprite>()) ResourcePool::Instance().SetAtlas(*sprite);
  }
  transform().SetLocalPosition(START_LOCAL);
  // The time limit counts from here, so the 2 s entry is part of the 30 s.
  startTime = engine::Time::ScaledTime();
  MoveAlong(PathUtil::GetMovePath(transform().WorldPosition(), RIGHT_END, ENTER_POINTS), ENTER_TIME);
  // The handler reads tappable at the moment of the tap, so GuideAnim can switch it on later
  // without binding again.
  engine::Ref<FreeBonusItem> self(this);
  widgets::OnTap(&gameObject(), [self] {
    if (FreeBonusItem* item = self.Get(); item != nullptr && item->tappable) item->OnClickFreeBonus();
  });
  // Must come before InitPathAnima, which takes it back for the tutorial's bonus.
  tappable = true;
  InitPathAnima();
  SoundManager::Instance().FreeBounsShow();
}

std::vector<std::uint32_t>& FreeBonusItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_FREE_BONUS_VIEW_CLOSE_DIRECTLY);
  return notifyList;
}

void FreeBonusItem::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_FREE_BONUS_VIEW_CLOSE_DIRECTLY) DestroyItem();
}

std::shared_ptr<engine::PathTween> FreeBonusItem::MoveAlong(const std::vector<engine::Vec2>& points, float duration) {
  engine::PathOptions options;
  options.type = engine::PathType::CatmullRom;
  options.resolution = 10;
  options.orientToPath = false;
  auto path = engine::Tweens::Path(gameObject(), points, duration, options);
  path->SetEase(engine::Ease::InOutQuad);
  // Keeps every path, entry and exit included, while doPath holds just the crossings.
  lastPath = path;
  return path;
}

void FreeBonusItem::PlayTilt(bool forward) {
  engine::GameObject* body = Part(transform(), "_FlyItem");
  auto* tilt = body != nullptr ? body->GetComponent<engine::TweenRotation>() : nullptr;
  if (tilt == nullptr) return;
  if (forward) {
    tilt->PlayForward();
  } else {
    tilt->PlayReverse();
  }
}

void FreeBonusItem::InitPathAnima() {
  FreeBonusCounter* counter = Counter();
  // With no counter to ask, the bonus is treated as an ordinary one and sways.
  if (counter == nullptr || !counter->IsGuideShowedFreeBonus()) {
    StartRoutine(PlayAnimation());
    return;
  }
  tappable = false;
  GuideAnim();
}

// The first crossing starts after 0.1 + 2.0 = 2.1 s, just after the 2 s entry has reached
// RIGHT_END. isLeft starts false, so that crossing runs right to left, and each round turns it
// over. A round lasts 6.1 s, and its last wait covers the 4 s of the path.
engine::Routine FreeBonusItem::PlayAnimation() {
  while (true) {
    co_await engine::WaitForSeconds{kTiltWait};
    PlayTilt(isLeft);
    co_await engine::WaitForSeconds{kRestartWait};
    StartMove(isLeft);
    isLeft = !isLeft;
    co_await engine::WaitForSeconds{kPathWait};
  }
}

void FreeBonusItem::StartMove(bool leftD) {
  const engine::Vec2 from = leftD ? LEFT_END : RIGHT_END;
  const engine::Vec2 to = leftD ? RIGHT_END : LEFT_END;
  const std::vector<engine::Vec2> points = PathUtil::GetMovePath(from, to, SWAY_POINTS);
  if (isClicked) return;
  doPath = MoveAlong(points, PATH_TIME);
}

void FreeBonusItem::GuideAnim() {
  isGuideFreeBonus = true;
  const std::vector<engine::Vec2> points = PathUtil::GetMovePath(GUIDE_START, LEFT_END, ENTER_POINTS);
  if (isClicked) return;
  doPath = MoveAlong(points, PATH_TIME);
  engine::Ref<FreeBonusItem> self(this);
  // The tutorial flag is cleared only when the crossing completes with the item still there; until
  // then taps do nothing.
  doPath->OnComplete([self] {
    FreeBonusItem* item = self.Get();
    if (item == nullptr) return;
    if (FreeBonusCounter* counter = Counter()) counter->SetIsGuideShowedFreeBonus(false);
    item->tappable = true;
  });
}

void FreeBonusItem::Update() {
  // Once the bonus is leaving, this return also keeps the departure from being tracked again on
  // later frames.
  if (isGuideFreeBonus || isInDestroy) return;
  if (engine::Time::ScaledTime() - startTime < FREE_BONUS_DIAPEAR_TIME) return;
  QoBehaviorEventHelper::TrackUfoLeave();
  if (doPath) doPath->Kill();
  DestroyItem();
}

void FreeBonusItem::OnClickFreeBonus() {
  SoundManager::Instance().PlayButtonClip();
  // Set before anything else moves, since StartMove and GuideAnim check it before they start a
  // path.
  isClicked = true;
  if (doPath) doPath->Kill();
  DestroyItem();
  QoBehaviorEventHelper::TrackClickUFO(engine::Time::ScaledTime() - startTime);
  if (isGuideFreeBonus) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_FreeBonusView, std::make_shared<FreeBonusView::FreeBonusGuideContext>());
  } else {
    GameUIUtils::OnShowWindow(WindowID::WindowID_FreeBonusView);
  }
}

void FreeBonusItem::DestroyItem() {
  if (isInDestroy) return;
  isInDestroy = true;
  // The sway stops: it would pull the bonus back on screen while it leaves.
  StopAllRoutines();
  if (doPath) doPath->Kill();
  PlayTilt(false);
  const engine::Vec2 here = transform().WorldPosition();
  // The time shrinks with the distance left to LEAVE_END: from x = 0.45 the whole 1.45 takes 3 s,
  // from x = -0.35 it is 0.65 / 1.45 * 3, about 1.3 s.
  MoveAlong(PathUtil::GetMovePath(here, LEAVE_END, ENTER_POINTS), (here.x + 1.0f) / 1.45f * PATH_TIME_DESTORY);
  // Started after StopAllRoutines, which would otherwise stop this routine too.
  StartRoutine(DestroyFreeBonusItem());
}

engine::Routine FreeBonusItem::DestroyFreeBonusItem() {
  // A fixed 3 s, not the scaled path time, so a bonus that left from the left side is at its end
  // before the explosion.
  co_await engine::WaitForSeconds{PATH_TIME_DESTORY};
  if (engine::GameObject* body = Part(transform(), "_FlyItem")) body->SetActive(false);
  if (engine::GameObject* boom = Part(transform(), "_Boom")) {
    if (auto* particles = boom->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
  co_await engine::WaitForSeconds{BOOM_TIME};
  engine::Destroy(gameObject());
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FREE_BONUS_DISAPPEAR);
}
