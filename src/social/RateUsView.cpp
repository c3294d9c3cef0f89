/*
 * Runs the rating pop-up: its two buttons, the reward and the opening animation. ClickOk sets
 * isShouldReward and closes the window; OnDestroyWindow then reads the flag, so the diamonds are
 * handed out only once the window goes away. The animation is a chain of tweens in which the end
 * of one starts the next, with starTweens holding the middle links. Each handler keeps Refs and
 * tests them, because an object may be gone by the time a tween ends.
 */
#include "social/RateUsView.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Widget.h"
#include "foundation/resource/ResourcePool.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/DiamondAnimModel.h"
#include "social/RateApp.h"
#include "social/SocialUi.h"
#include "ui/AnimCurveType.h"
#include "ui/AnimCurveUtil.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

namespace {

// Walks depth first and lists a parent before its children, leaving out the starting object. This
// order is also the order in which the stars pop.
void CollectBelow(engine::Transform& parent, std::vector<engine::GameObject*>& out) {
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
    engine::Transform* child = parent.GetChild(i);
    out.push_back(&child->gameObject());
    CollectBelow(*child, out);
  }
}

// Takes a tween already on the object before adding one, so an object does not collect several of
// the same kind. A null object gives null.
template <typename T>
T* TweenOn(engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  if (T* existing = object->GetComponent<T>()) return existing;
  return object->AddComponent<T>();
}

void SetWidgetAlpha(engine::GameObject* object, float alpha) {
  auto* widget = object != nullptr ? object->GetComponent<engine::Widget>() : nullptr;
  if (widget == nullptr) return;
  // The whole colour is read and written back so that only the alpha changes and the tint stays.
  engine::Color color = widget->GetColor();
  color.a = alpha;
  widget->SetColor(color);
}

void Remove(engine::TweenComponent* tween) {
  if (tween != nullptr) engine::Destroy(*tween);
}

}  // namespace

void RateUsView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  SocialUi::ShowPopUpBackground(GetObject(MASK));
  engine::Ref<RateUsView> self(this);
  SocialUi::OnTap(GetObject("OkButton"), [self] {
    if (RateUsView* view = self.Get()) view->ClickOk();
  });
  SocialUi::OnTap(GetObject("CloseButton"), [self] {
    if (RateUsView* view = self.Get()) view->CloseView();
  });
  EventLogger::LogEventByScene("show_rewardrate", "action", "show");
  QoBehaviorEventHelper::TrackOpenViews("show_rate_us");
}

void RateUsView::ClickOk() {
  EventLogger::LogEventByScene("show_rewardrate", "action", "click");
  RateApp::RateUs();
  // Has to be set before the window closes, since OnDestroyWindow decides on the reward by it.
  isShouldReward = true;
  CloseWindow();
}

void RateUsView::CloseView() { CloseWindow(); }

void RateUsView::CloseWindow() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_RateUsView);
}

void RateUsView::OnDestroyWindow() {
  if (isShouldReward) {
    QoBehaviorEventHelper::TrackRateUsReward(REWARD_DIAMONDS);
    GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_DiamondAnimaView,
                              std::make_shared<DiamondAnimModel>("RateUs", "get_reward_rate_us", REWARD_DIAMONDS));
  }
  // Sent with or without a reward, after the diamond window has been requested.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLOSE_RATE_US_VIEW);
}

// Links two tweens: when the first ends, the second starts and the first is removed from its
// object.
void RateUsView::PlayNext(engine::TweenComponent& current, engine::TweenComponent& next) {
  engine::Ref<engine::TweenComponent> self(&current);
  engine::Ref<engine::TweenComponent> then(&next);
  (void)current.AddOnFinished(
      [self, then] {
        if (engine::TweenComponent* following = then.Get()) following->PlayForward();
        Remove(self.Get());
      },
      true);
}

// Works in three steps: hide the parts, set up the tweens, then link them by their end handlers.
// When the window needs no animation it returns before hiding anything.
void RateUsView::ShowOpenWindowAnima() {
  if (!IsNeedWindowAnima) return;
  AnimCurveUtil& curves = AnimCurveUtil::Instance();
  engine::GameObject* label = GetObject("DesLabel");
  engine::GameObject* diamond = GetObject("Diamond");
  engine::GameObject* stars = GetObject("Stars");
  engine::GameObject* rateButton = GetObject("RateBtnAnim");
  engine::GameObject* closeButton = GetObject("CloseBtnAnim");

  // Everything starts hidden.
  if (auto* panel = gameObject().GetComponent<engine::Panel>()) panel->SetAlpha(0.0f);
  SetWidgetAlpha(label, 0.0f);
  SetWidgetAlpha(diamond, 0.0f);
  std::vector<engine::GameObject*> starObjects;
  if (stars != nullptr) CollectBelow(stars->transform(), starObjects);
  for (engine::GameObject* star : starObjects) star->transform().SetLocalScale({0.0f, 0.0f});
  for (engine::GameObject* button : {rateButton, closeButton}) {
    if (button != nullptr) button->transform().SetLocalScale({0.0f, 0.0f});
  }

  auto* windowFade = TweenOn<engine::TweenAlpha>(&gameObject());
  curves.SetLineAlphaAnim(*windowFade, 0.15f, 0.0f);
  auto* labelFade = TweenOn<engine::TweenAlpha>(label);
  if (labelFade != nullptr) curves.SetLineAlphaAnim(*labelFade, 0.2f, 0.0f);
  auto* diamondFade = TweenOn<engine::TweenAlpha>(diamond);
  if (diamondFade != nullptr) curves.SetLineAlphaAnim(*diamondFade, 0.2f, 0.0f);
  starTweens.clear();
  // Each star shrinks from triple to normal size in 0.13 seconds after a delay of 0.15, so about
  // 0.28 seconds a star; the third starts some 0.56 seconds after the first. The tweens are left
  // disabled because the chain is to start them one by one.
  for (engine::GameObject* star : starObjects) {
    auto* pop = TweenOn<engine::TweenScale>(star);
    pop->SetDuration(0.13f);
    pop->SetDelay(0.15f);
    pop->SetEasing(engine::Easing(curves.GetAnimCurveByName(AnimCurveType::Line)));
    pop->SetFrom({3.0f, 3.0f});
    pop->SetTo({1.0f, 1.0f});
    pop->SetEnabled(false);
    starTweens.emplace_back(pop);
  }
  auto* rateButtonPop = TweenOn<engine::TweenScale>(rateButton);
  if (rateButtonPop != nullptr) curves.SetBombScaleAnim(*rateButtonPop, 0.3f, 0.0f);
  auto* closeButtonPop = TweenOn<engine::TweenScale>(closeButton);
  if (closeButtonPop != nullptr) curves.SetBombScaleAnim(*closeButtonPop, 0.2f, 0.1f);

  // The window's fade starts both the text and the diamond. Either may be missing, which leaves
  // its Ref empty.
  engine::Ref<engine::TweenAlpha> windowRef(windowFade), labelRef(labelFade), diamondRef(diamondFade);
  (void)windowFade->AddOnFinished(
      [windowRef, labelRef, diamondRef] {
        if (auto* tween = labelRef.Get()) tween->PlayForward();
        if (auto* tween = diamondRef.Get()) tween->PlayForward();
        Remove(windowRef.Get());
      },
      true);
  engine::Ref<RateUsView> self(this);
  // The diamond's fade is the link to the stars: its end starts the first star and shows the
  // particles. The text fades for the same 0.2 seconds, so both tweens are removed here.
  if (diamondFade != nullptr) {
    (void)diamondFade->AddOnFinished(
        [self, labelRef, diamondRef] {
          RateUsView* view = self.Get();
          if (view == nullptr) return;
          if (!view->starTweens.empty()) {
            if (auto* first = view->starTweens.front().Get()) first->PlayForward();
          }
          SocialUi::SetActive(view->GetObject("Particle"), true);
          SocialUi::SetActive(view->GetObject("FreeUpGrade"), true);
          Remove(labelRef.Get());
          Remove(diamondRef.Get());
        },
        true);
  }
  // Three stars give the links 0 to 1 and 1 to 2. Writing k + 1 < size instead of k < size - 1
  // keeps an empty list from wrapping the unsigned size.
  for (std::size_t k = 0; k + 1 < starTweens.size(); ++k) PlayNext(*starTweens[k].Get(), *starTweens[k + 1].Get());
  // The rate button hangs on the last star and the close button on the rate button, so the order
  // on screen follows these links.
  if (!starTweens.empty() && rateButtonPop != nullptr) PlayNext(*starTweens.back().Get(), *rateButtonPop);
  if (rateButtonPop != nullptr && closeButtonPop != nullptr) PlayNext(*rateButtonPop, *closeButtonPop);
  // Nothing follows the last link, so it only removes itself.
  if (closeButtonPop != nullptr) {
    engine::Ref<engine::TweenScale> closeRef(closeButtonPop);
    (void)closeButtonPop->AddOnFinished([closeRef] { Remove(closeRef.Get()); }, true);
  }
  // Started last, when all the handlers that carry the chain are in place.
  windowFade->PlayForward();
}
