/*
 * Plays the drag hint: a hand fades in, slides from the start object to the end object and fades
 * out, again and again. PlayAnim finds the hand and circle and runs the loop; CloseAnim stops it
 * and returns both to zero for the next use. InitStep has to resolve the two ends first, or the
 * hint is switched off without playing.
 */
#include "quests/MoveStep.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Props.h"
#include "quests/GuideHint.h"

namespace {

constexpr float kShowPause = 0.1f;
constexpr float kFadeOutPause = 0.4f;

engine::GameObject* Below(engine::Transform& from, const std::string& path) {
  if (path.empty()) return nullptr;
  engine::Transform* found = from.Find(path);
  return found != nullptr ? &found->gameObject() : nullptr;
}

}  // namespace

void MoveStep::ReadProperties(const engine::Json& props) {
  GuideStep::ReadProperties(props);
  engine::props::Read(props, "_DelayShowAnimTime", _DelayShowAnimTime);
  engine::props::Read(props, "_MoveStart", startPath);
  engine::props::Read(props, "_MoveEnd", endPath);
  engine::props::Read(props, "_HandOffset", _HandOffset);
  engine::props::Read(props, "_CircleOffset", _CircleOffset);
}

void MoveStep::InitStep() {
  GuideStep::InitStep();
  // An end that is already set stays, so an object assigned in code wins over the path from the
  // properties.
  if (_MoveStart.IsNull()) _MoveStart = engine::Ref(Below(transform(), startPath));
  if (_MoveEnd.IsNull()) _MoveEnd = engine::Ref(Below(transform(), endPath));
}

engine::Routine MoveStep::PlayAnim(engine::GameObject& anim, std::function<void()> onStartEnded) {
  anim.SetActive(true);
  if (onStartEnded) onStartEnded();
  // The sprites stay hidden through the delay, until the hand and circle have been placed, so they
  // don't show at an old position.
  guide_hint::SetSprites(anim, false);
  _Circle = engine::Ref(guide_hint::Child(anim, "circle"));
  _Hand = engine::Ref(guide_hint::Child(anim, "hand"));
  circleParts.Take(_Circle.Get());
  co_await GuideDragAnima(engine::Ref(&anim));
}

engine::Routine MoveStep::GuideDragAnima(engine::Ref<engine::GameObject> anim) {
  co_await engine::WaitForSeconds{_DelayShowAnimTime};
  // Fetched after the wait, because the objects can be gone by then.
  engine::GameObject* hand = _Hand.Get();
  engine::GameObject* circle = _Circle.Get();
  if (anim.IsNull()) co_return;
  if (hand == nullptr || circle == nullptr || _MoveStart.IsNull() || _MoveEnd.IsNull()) {
    anim.Get()->SetActive(false);
    co_return;
  }
  auto* fade = hand->GetComponent<engine::TweenAlpha>();
  auto* move = hand->GetComponent<engine::TweenPosition>();
  if (fade == nullptr || move == nullptr) {
    anim.Get()->SetActive(false);
    co_return;
  }
  // Both ends are measured once, before the loop, so objects that move later don't shift the hint.
  const engine::Vec2 from = guide_hint::PointIn(*_MoveStart.Get(), &hand->transform());
  const engine::Vec2 to = guide_hint::PointIn(*_MoveEnd.Get(), &hand->transform());
  move->SetFrom(from + _HandOffset);
  move->SetTo(to + _HandOffset);
  circle->transform().SetLocalPosition(from + _CircleOffset);
  guide_hint::SetSprites(*anim.Get(), true);
  const float moveSeconds = move->Duration();
  fade->PlayForward();
  if (!hand->ActiveInHierarchy()) co_return;
  co_await engine::WaitForSeconds{kShowPause};
  // With a move of 1 second a round takes 1.5: the move, 0.4 for the fade-out and 0.1 before the
  // next fade-in. The hand jumps back to the start only after the fade-out pause.
  while (true) {
    circleParts.Show();
    move->PlayForward();
    co_await engine::WaitForSeconds{moveSeconds};
    circleParts.Hide();
    fade->PlayReverse();
    co_await engine::WaitForSeconds{kFadeOutPause};
    move->ResetToBeginning();
    fade->ResetToBeginning();
    // This is the loop's only exit of its own, taken once the hand is destroyed or hidden.
    if (_Hand.IsNull() || !_Hand.Get()->ActiveInHierarchy()) co_return;
    co_await engine::WaitForSeconds{kShowPause};
    fade->PlayForward();
  }
}

void MoveStep::CloseAnim(engine::GameObject& anim) {
  if (engine::GameObject* hand = _Hand.Get()) {
    if (auto* fade = hand->GetComponent<engine::TweenAlpha>()) fade->ResetToBeginning();
    if (auto* move = hand->GetComponent<engine::TweenPosition>()) {
      move->ResetToBeginning();
      move->SetFrom({});
      move->SetTo({});
    }
    hand->transform().SetLocalPosition({});
  }
  circleParts.Reset();
  if (engine::GameObject* circle = _Circle.Get()) circle->transform().SetLocalPosition({});
  // Ends the drag loop, which could otherwise go on moving the hand after this reset.
  StopAllRoutines();
  anim.SetActive(false);
}
