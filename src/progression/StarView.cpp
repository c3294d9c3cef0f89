/*
 * Runs the window where coins are exchanged for stars. The count, rate and price live in the
 * board's ExchangeStarManager; buttons, holds and typed text only send changes to it, and
 * CMD_STAR_CHANGED redraws the labels and the exchange button. InitWindow must bind the objects
 * before input and taps, which use the references found there. WindowUpdate repeats steps while
 * plus or minus is held. An exchange also starts a delayed routine that flies the badge along the
 * path read at opening.
 */
#include "progression/StarView.h"

#include <cmath>
#include <stdexcept>

#include "board/MoneyManager.h"
#include "engine/tween/Tweens.h"
#include "engine/text/NumberParse.h"
#include "engine/time/Time.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventListener.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/ExchangeStarManager.h"
#include "progression/StarPath.h"
#include "quests/GuideManager_S.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

namespace {

constexpr int kClickExchangeViewBtn = 28;
constexpr int kClickExchangeBtn = 29;
constexpr int kClickCloseExchangeBtn = 30;
constexpr float kInactiveAlpha = 0.7f;
constexpr float kFlightDelay = 0.5f;
constexpr float kFlightDuration = 0.6f;

// The sprites that take the scene's own atlas.
constexpr const char* kSceneSprites[] = {"_Star_Big", "_Star_Little", "StarIcon"};

void SetWidgetAlpha(engine::GameObject* object, float alpha) {
  if (object == nullptr) return;
  if (auto* widget = object->GetComponent<engine::Widget>()) widget->SetAlpha(alpha);
}

}  // namespace

// Throws instead of returning null, so callers use the reference without a check. The window
// cannot work on a board without a star exchange.
ExchangeStarManager& StarView::Stars() {
  ExchangeStarManager* stars = InstanceManager::Instance().ExchangeStarManager();
  if (stars == nullptr) throw std::logic_error("The star window needs the board's star exchange");
  return *stars;
}

double StarView::Now() { return engine::Time::ScaledTime(); }

// Empty text is read as 0, fractions are cut and negative values become 0: "12" gives 12, "" gives
// 0. The comparison with 0 also turns NaN into 0.
double StarView::ParseCount(const std::string& text) {
  const auto value = engine::NumberParse::Double(text.empty() ? "0" : text);
  return value && *value >= 0.0 ? std::floor(*value) : 0.0;
}

void StarView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  ExchangeStarManager& stars = Stars();
  // The gift comes before the guide check below, which asks again whether the money is enough and
  // so can count the coins just given.
  if (!stars.IsMoneyEnough()) {
    if (MoneyManager* money = InstanceManager::Instance().MoneyDataManager()) {
      money->AddUserMoney(BigNumber().SetNumber(GIFT_COINS), true);
    }
  }
  if (stars.IsMoneyEnough()) GuideManager_S::Instance().CheckGuideStepsEnd(kClickExchangeViewBtn, false, false);
  // The points are copied once per opening; later flights use this copy and do not search the
  // scene again.
  path = StarPath::ScenePoints();
  BindObjects();
  BindInput();
  UpdateButtonState();
  UpdateLabels();
  if (_Mask) ResourcePool::Instance().SetBgTexture(*_Mask);
  // The list was filled by BindObjects, so this must come after it.
  ResourcePool::Instance().SetAtlas(_SprList);
  if (LevelManager::Instance().IsRevolutionEvent()) {
    if (_Star_Little) _Star_Little->SetSize({REVOLUTION_STAR_SIZE, REVOLUTION_STAR_SIZE});
    if (_Star_Big) _Star_Big->SetSize({236.0f, 248.0f});
  }
  widgets::OnTap(_ExchangeBtn.Get(), *this, &StarView::OnExchange);
  widgets::OnTap(_CancelBtn.Get(), *this, &StarView::OnCancel);
  widgets::OnTap(_PlusButton.Get(), *this, &StarView::OnPlus);
  widgets::OnTap(_MinusButton.Get(), *this, &StarView::OnMinus);
  widgets::OnTap(_MinButton.Get(), *this, &StarView::OnMin);
  widgets::OnTap(_MaxButton.Get(), *this, &StarView::OnMax);
  QoBehaviorEventHelper::TrackOpenViews("open_medal");
  EventLogger::LogEventByScene("show_exchange_page", "action", "show");
  UpdateDiscount();
}

void StarView::BindObjects() {
  namespace N = widgets;
  _RateLabel = N::Part<engine::Label>(allObjects, "_RateLabel");
  _PriceLabel = N::Part<engine::Label>(allObjects, "_PriceLabel");
  _ExchangeLabel = N::Part<engine::Label>(allObjects, "_ExchangeLabel");
  _ExchangeBtn = N::Find(allObjects, "_ExchangeBtn");
  _CancelBtn = N::Find(allObjects, "_CancelBtn");
  _PlusButton = N::Find(allObjects, "_PlusButton");
  _MinusButton = N::Find(allObjects, "_MinusButton");
  _MaxButton = N::Find(allObjects, "_MaxButton");
  _MinButton = N::Find(allObjects, "_MinButton");
  _InputField = N::Part<engine::InputField>(allObjects, "_InputField");
  _BageAnimator = N::Part<engine::Animator>(allObjects, "_BageAnimator");
  _Particle = N::Part<engine::ParticleSystem>(allObjects, "_Particle");
  _StarBlow = N::Part<engine::ParticleSystem>(allObjects, "_StarBlow");
  _Mask = N::Part<engine::TextureWidget>(allObjects, "_Mask");
  _DiscountSprite = N::Part<engine::Sprite>(allObjects, "_DiscountSprite");
  _DiscountLabel = N::Part<engine::Label>(allObjects, "_DiscountLabel");
  _Star_Big = N::Part<engine::Sprite>(allObjects, "_Star_Big");
  _Star_Little = N::Part<engine::Sprite>(allObjects, "_Star_Little");
  for (const char* name : kSceneSprites) {
    // Sprites absent from the layout are left out, so the list holds no null entries when it is
    // built.
    if (auto* sprite = N::Part<engine::Sprite>(allObjects, name).Get()) _SprList.emplace_back(sprite);
  }
}

void StarView::BindInput() {
  // The handlers hold a checked reference instead of a bare pointer, so an event that arrives
  // after the window is gone does nothing.
  engine::Ref<StarView> self(this);
  // One method serves both events of a button: true when it is pressed, false when it is released.
  auto bindPress = [self](engine::GameObject* button, void (StarView::*press)(bool)) {
    if (button == nullptr) return;
    engine::EventListener& listener = engine::EventListener::Get(*button);
    (void)listener.onPress.Add([self, press](engine::GameObject&) {
      if (StarView* view = self.Get()) (view->*press)(true);
    });
    (void)listener.onRelease.Add([self, press](engine::GameObject&) {
      if (StarView* view = self.Get()) (view->*press)(false);
    });
  };
  bindPress(_PlusButton.Get(), &StarView::PressPlus);
  bindPress(_MinusButton.Get(), &StarView::PressMinus);
  if (engine::InputField* input = _InputField.Get()) {
    // The typed count shows in the count label.
    input->SetLabel(_ExchangeLabel.Get());
    (void)input->onChange.Add([self](const std::string& text) {
      if (StarView* view = self.Get()) view->OnInputChange(text);
    });
  }
}

std::vector<std::uint32_t>& StarView::AddNotify() {
  for (std::uint32_t id : {NotifyConst::CMD_TWOLEVEL_MONEY_CHANGED, NotifyConst::CMD_MONEY_CHANGED,
                           NotifyConst::CMD_STAR_CHANGED, NotifyConst::CMD_BUY_BOOSTER}) {
    notifyList.push_back(id);
  }
  return notifyList;
}

void StarView::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_MONEY_CHANGED:
      // The check waits one frame, so it reads the money as it stands after the current frame's
      // handlers and not in the middle of them.
      StartRoutine(RedrawButtonNextFrame());
      break;
    case NotifyConst::CMD_STAR_CHANGED:
      // The count handlers below redraw nothing themselves; a changed count reaches the screen
      // through this case.
      UpdateLabels();
      UpdateButtonState();
      break;
    case NotifyConst::CMD_BUY_BOOSTER:
      UpdateDiscount();
      break;
    default:
      break;
  }
}

engine::Routine StarView::RedrawButtonNextFrame() {
  co_await engine::NextFrame{};
  UpdateButtonState();
}

// The button works only with enough money and a count other than BigNumber's default value.
// Otherwise the picture fades to 0.7 and the collider is switched off, so taps no longer reach the
// button.
void StarView::UpdateButtonState() {
  ExchangeStarManager& stars = Stars();
  const bool active = stars.IsMoneyEnough() && !stars.CurrentExchangeNum().Equals(BigNumber());
  engine::GameObject* button = _ExchangeBtn.Get();
  if (button == nullptr) return;
  // The button's picture is its parent's sprite.
  engine::GameObject* picture = button->transform().Parent() ? &button->transform().Parent()->gameObject() : button;
  SetWidgetAlpha(picture, active ? 1.0f : kInactiveAlpha);
  if (auto* collider = button->GetComponent<engine::Collider>()) collider->SetEnabled(active);
}

void StarView::UpdateLabels() {
  ExchangeStarManager& stars = Stars();
  if (_RateLabel) _RateLabel->SetText("( " + stars.ExchangeRate().ToString());
  const std::string count = BigNumber(stars.CurrentExchangeNum()).ToString();
  if (_ExchangeLabel) _ExchangeLabel->SetText(count);
  // The count field shows the count until the player types one.
  if (engine::InputField* input = _InputField.Get(); input && !input->IsSelected()) input->SetDefaultText(count);
  if (_PriceLabel) _PriceLabel->SetText(BigNumber(stars.CurrentExchangePrice()).ToString());
}

// The discount is a price factor: 0.8 gives 100 - 80, shown as "20%", and 1 means no discount. The
// sprite appears only below 1 and on the main board, while the label text is set on every board.
// Rounding keeps a small float error from costing a whole percent.
void StarView::UpdateDiscount() {
  const float discount = Stars().BoosterDiscount();
  if (_DiscountSprite) {
    _DiscountSprite->gameObject().SetActive(discount < 1.0f && LevelManager::Instance().IsMainScene());
  }
  if (_DiscountLabel) {
    const auto percent = static_cast<long>(std::lround(100.0f - discount * 100.0f));
    _DiscountLabel->SetText(std::to_string(percent) + "%");
  }
}

// A held button steps once more than 0.1 s has passed since the press or the last step. Pressed at
// 5.00, it does nothing at 5.05, steps at 5.12 with pressTime 1, and steps again after 5.22 with
// pressTime 2. The growing pressTime goes to the manager with each step. Plus also needs enough
// money; minus does not.
void StarView::WindowUpdate() {
  const double now = Now();
  if (isPressPlus && now - lastPress > longClickDuration && Stars().IsMoneyEnough()) {
    ++pressTime;
    Stars().PlusNumber(pressTime);
    // Plus and minus share this time, so after a plus step the minus branch below does not step in
    // the same frame.
    lastPress = now;
  }
  if (isPressMinus && now - lastPress > longClickDuration) {
    ++pressTime;
    Stars().MinusNumber(pressTime);
    lastPress = now;
  }
}

// Press and release both restart the interval and the step counter, so each hold begins slowly
// again. A touch shorter than the interval makes no step here; its single step comes from the tap
// handler OnPlus.
void StarView::PressPlus(bool pressed) {
  lastPress = Now();
  isPressPlus = pressed;
  pressTime = 0;
}

void StarView::PressMinus(bool pressed) {
  lastPress = Now();
  isPressMinus = pressed;
  pressTime = 0;
}

void StarView::OnPlus() { Stars().PlusNumber(1); }

void StarView::OnMinus() { Stars().MinusNumber(1); }

void StarView::OnMax() {
  SoundManager::Instance().PlayButtonClip();
  Stars().ExchangeMaxNum();
}

void StarView::OnMin() {
  SoundManager::Instance().PlayButtonClip();
  Stars().ExchangeMinNum();
}

void StarView::OnInputChange(const std::string& text) {
  Stars().InputSubmitNum(BigNumber().SetNumber(ParseCount(text)));
}

void StarView::OnExchange() {
  ExchangeStarManager& stars = Stars();
  // The button's state follows a money change one frame late, so a tap can still arrive in
  // between; the money is therefore checked again before the exchange.
  if (!stars.IsMoneyEnough()) return;
  stars.ExchangeStar();
  if (engine::Animator* badge = _BageAnimator.Get()) badge->SetTrigger("start");
  StartPartiMove();
  if (engine::ParticleSystem* particle = _Particle.Get()) particle->Play();
  SoundManager::Instance().Addstar();
  GuideManager_S::Instance().CheckGuideStepsEnd(kClickExchangeBtn, false, false);
}

void StarView::StartPartiMove() { StartRoutine(PartiMove()); }

// Waits 0.5 s, then flies for 0.6 s, so the burst plays about 1.1 s after the exchange. Without an
// animator or path points there is no flight and no burst.
engine::Routine StarView::PartiMove() {
  co_await engine::WaitForSeconds{kFlightDelay};
  engine::Animator* animator = _BageAnimator.Get();
  if (animator == nullptr || path.empty()) co_return;
  engine::Ref<engine::GameObject> badge(&animator->gameObject());
  // The badge's present position comes first, so the flight starts where the badge stands and not
  // at the first scene point.
  std::vector<engine::Vec2> points{badge->transform().WorldPosition()};
  points.insert(points.end(), path.begin(), path.end());
  engine::Ref<engine::ParticleSystem> blow = _StarBlow;
  auto flight = engine::Tweens::Path(*badge, points, kFlightDuration);
  flight->SetEase(engine::Ease::Linear);
  // The callback captures only references and checks them, so it does not depend on the window.
  // Setting the local position to zero brings the badge back to its parent's origin for the next
  // exchange.
  flight->OnComplete([badge, blow] {
    if (engine::GameObject* alive = badge.Get()) alive->transform().SetLocalPosition({0.0f, 0.0f});
    if (engine::ParticleSystem* burst = blow.Get()) burst->Play();
  });
}

void StarView::OnCancel() {
  SoundManager::Instance().PlayButtonClip();
  GuideManager_S::Instance().CheckGuideStepsEnd(kClickCloseExchangeBtn, false, false);
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_StarView);
}
