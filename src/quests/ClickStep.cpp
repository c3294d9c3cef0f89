/*
 * Plays the looping tap hint of a tutorial step. PlayAnim finds the shared hand and circle and
 * starts the loop, which waits out the delay, places both on the target and then repeats the
 * press. From that moment onTarget lets LateUpdate keep them on a moving target, until the mask
 * changes target or CloseAnim ends the hint.
 */
#include "quests/ClickStep.h"

#include "engine/core/Transform.h"
#include "engine/ui/Props.h"
#include "quests/CustomNav.h"
#include "quests/GuideHint.h"

namespace {

constexpr float kCircleHold = 0.2f;
constexpr float kReleasePause = 0.5f;

}  // namespace

void ClickStep::ReadProperties(const engine::Json& props) {
  GuideStep::ReadProperties(props);
  engine::props::Read(props, "_DelayShowAnimTime", _DelayShowAnimTime);
  engine::props::Read(props, "_HandOffset", _HandOffset);
  engine::props::Read(props, "_CircleOffset", _CircleOffset);
}

engine::Routine ClickStep::PlayAnim(engine::GameObject& anim, std::function<void()> onStartEnded) {
  // The sprites are hidden before the object becomes active, so nothing shows at an old place
  // during the start delay; GuideClickAnima shows them once they are placed.
  guide_hint::SetSprites(anim, false);
  anim.SetActive(true);
  if (onStartEnded) onStartEnded();
  _Circle = engine::Ref(guide_hint::Child(anim, "circle"));
  _Hand = engine::Ref(guide_hint::Child(anim, "hand"));
  circleParts.Take(_Circle.Get());
  co_await GuideClickAnima(engine::Ref(&anim));
}

engine::Routine ClickStep::GuideClickAnima(engine::Ref<engine::GameObject> anim) {
  co_await engine::WaitForSeconds{_DelayShowAnimTime};
  // Resolved after the wait, since any of these objects may have gone during the delay.
  engine::GameObject* hand = _Hand.Get();
  engine::GameObject* circle = _Circle.Get();
  engine::GameObject* target = _TargetCenter.Get();
  if (hand == nullptr || circle == nullptr || target == nullptr || anim.IsNull()) co_return;
  auto* press = hand->GetComponent<engine::TweenScale>();
  const float pressSeconds = press != nullptr ? press->Duration() : 0.2f;
  PlaceOnTarget();
  onTarget = true;
  guide_hint::SetSprites(*anim.Get(), true);
  // With a 0.2 second press, one turn lasts 0.2 + 0.2 + 0.5 = 0.9 seconds, and the circle is asked
  // to show after the first 0.2. The loop also ends when the hand is destroyed or hidden.
  while (!_Hand.IsNull() && _Hand.Get()->ActiveInHierarchy()) {
    if (press != nullptr) press->PlayForward();
    co_await engine::WaitForSeconds{pressSeconds};
    circleParts.Show();
    co_await engine::WaitForSeconds{kCircleHold};
    if (press != nullptr) press->PlayReverse();
    co_await engine::WaitForSeconds{kReleasePause};
    circleParts.Hide();
  }
}

void ClickStep::PlaceOnTarget() {
  engine::GameObject* hand = _Hand.Get();
  engine::GameObject* circle = _Circle.Get();
  const engine::GameObject* target = _TargetCenter.Get();
  if (hand == nullptr || circle == nullptr || target == nullptr) return;
  // Each point is taken in the space of the object's own parent, so the hand and circle may have
  // different parents. For a point of (100, 200), the default hand offset gives (100, 125).
  hand->transform().SetLocalPosition(guide_hint::PointIn(*target, hand->transform().Parent()) + _HandOffset);
  circle->transform().SetLocalPosition(guide_hint::PointIn(*target, circle->transform().Parent()) + _CircleOffset);
}

void ClickStep::LateUpdate() {
  if (!onTarget) return;
  // The hand is shared by every tap step: once the mask has left this step's
  // target (the step closed, at once or not), it is not this step's to move.
  const CustomNav* mask = _GuideMask.Get();
  if (mask == nullptr || _TargetCenter.IsNull() || mask->Target() != _TargetCenter.Get()) {
    onTarget = false;
    return;
  }
  PlaceOnTarget();
}

void ClickStep::CloseAnim(engine::GameObject& anim) {
  // The loop stops here rather than at its next turn: the next tap step
  // shows the same hand within a few frames.
  StopAllRoutines();
  onTarget = false;
  engine::GameObject* hand = _Hand.Get();
  if (hand == nullptr || _Circle.IsNull()) {
    anim.SetActive(false);
    return;
  }
  // The hand is shared, so its press is rewound for the next step that shows it.
  if (auto* press = hand->GetComponent<engine::TweenScale>()) press->ResetToBeginning();
  circleParts.Reset();
  anim.SetActive(false);
}
