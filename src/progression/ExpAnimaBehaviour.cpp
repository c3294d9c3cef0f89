/*
 * Runs the star's flight as a coroutine and holds back the experience announcements until it has
 * landed. StartExpAnim starts Fly, which aims the tween, waits out its whole run and then notifies
 * the bar and, if needed, the level-up window. The levelUp flag is the link between the
 * notifications received in HandleNoti and the end of the flight. The collider restore is a
 * separate routine, started by the animation event.
 */
#include "progression/ExpAnimaBehaviour.h"

#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

template <typename T>
engine::Ref<T> Below(engine::Transform& root, const char* name) {
  engine::Transform* found = root.FindDeep(name);
  return engine::Ref<T>(found != nullptr ? found->gameObject().GetComponent<T>() : nullptr);
}

}  // namespace

// The search runs once, even if some parts are not found; those references stay empty and their
// users skip them.
void ExpAnimaBehaviour::Bind() {
  if (bound) return;
  bound = true;
  _MergePlaneStar = Below<engine::ParticleSystem>(transform(), MERGE_PLANE_STAR);
  _ExpTweenPos = Below<engine::TweenPosition>(transform(), EXP_STAR);
  _ExpPar = Below<engine::ParticleSystem>(transform(), EXP_PAR);
  _FlyPlaneBoxColider = Below<engine::Collider>(transform(), FLY_PLANE);
}

void ExpAnimaBehaviour::OnItemStart() { Bind(); }

std::vector<std::uint32_t>& ExpAnimaBehaviour::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_LEVEL_UP);
  notifyList.push_back(NotifyConst::CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM);
  return notifyList;
}

void ExpAnimaBehaviour::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_LEVEL_UP) levelUp = true;
  if (notification.name == NotifyConst::CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM) levelUp = false;
}

void ExpAnimaBehaviour::StartExpAnim() {
  // The flight may be asked for before OnItemStart has run, so the parts are bound here too.
  Bind();
  flying = true;
  StartRoutine(Fly());
}

engine::Routine ExpAnimaBehaviour::Fly() {
  co_await engine::NextFrame{};
  float flight = 0.0f;
  if (engine::TweenPosition* tween = _ExpTweenPos.Get()) {
    tween->SetWorldSpace(true);
    tween->SetFrom(transform().WorldPosition());
    // The star's own position is the fallback target: if the main window or its level icon cannot
    // be found, the star stays in place and the rest of the sequence still runs.
    tween->SetTo(transform().WorldPosition());
    if (auto objects = GameUIUtils::GetWindowAllObjects(Varkel::WindowID::WindowID_MainView)) {
      auto icon = objects->find(LEVEL_ICON);
      if (icon != objects->end() && icon->second.Get() != nullptr) {
        tween->SetTo(icon->second.Get()->transform().WorldPosition());
      }
    }
    tween->gameObject().SetActive(true);
    tween->ResetToBeginning();
    tween->PlayForward();
    // The delay counts as part of the flight: a duration of 0.8 s and a delay of 0.1 s bring the
    // announcements 1.1 s after the start, settling time included. Without a tween only the 0.2 s
    // remain.
    flight = tween->Duration() + tween->Delay();
  }
  if (engine::ParticleSystem* sparkle = _MergePlaneStar.Get()) sparkle->Play();
  if (engine::ParticleSystem* trail = _ExpPar.Get()) trail->Play();
  co_await engine::WaitForSeconds{flight + kSettleSeconds};
  flying = false;
  Varkel::NotificationController& bus = Varkel::NotificationController::Instance();
  // The experience change goes out before the request for the level-up window, so the bar has its
  // new target by then.
  bus.SendNotification(NotifyConst::CMD_EXP_CHANGED);
  if (levelUp) {
    levelUp = false;
    bus.SendNotification(NotifyConst::CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM);
  }
  if (engine::TweenPosition* tween = _ExpTweenPos.Get()) {
    // The star is rewound and hidden, ready for the next flight.
    tween->SetEnabled(false);
    tween->ResetToBeginning();
    tween->gameObject().SetActive(false);
  }
  if (engine::ParticleSystem* trail = _ExpPar.Get()) trail->Stop();
}

void ExpAnimaBehaviour::HideAnimator() { StartRoutine(RestoreCollider()); }

engine::Routine ExpAnimaBehaviour::RestoreCollider() {
  co_await engine::NextFrame{};
  if (engine::Collider* collider = _FlyPlaneBoxColider.Get()) {
    collider->SetEnabled(true);
    collider->transform().SetLocalScale({1.0f, 1.0f});
  }
}

bool ExpAnimaBehaviour::OnAnimationEvent(const engine::AnimationEvent& event) {
  // Returning false tells the caller that the event was not handled here.
  if (event.function != "HideAnimator") return false;
  HideAnimator();
  return true;
}
