/*
 * Shows the diamonds less the held amount and animates announced gains. The prepare and purchase
 * messages just set flags; the next change message reads them to choose between a plain update, a
 * count-up at once and a delayed one. During a count-up the text routine runs beside the icon's
 * tween, and the end of the tween settles the final number. A tap leads to the diamond shop.
 */
#include "progression/DiamondBtn.h"

#include <string>

#include "board/CurrencyManager.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Button.h"
#include "engine/ui/Props.h"
#include "progression/CounterHold.h"
#include "progression/EntranceHelper.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

namespace {

template <typename T>
engine::Ref<T> Below(engine::Transform& root, const char* name) {
  // A missing object or component gives an empty reference, which is why the users of these fields
  // test Get() first.
  engine::Transform* found = root.FindDeep(name);
  return found != nullptr ? engine::Ref<T>(found->gameObject().GetComponent<T>()) : engine::Ref<T>();
}

// The account's diamonds less those a level-up shower has yet to bring.
int ShownDiamonds() { return CounterHold::ShownDiamonds(CurrencyManager::Instance().DiamondCount()); }

}  // namespace

void DiamondBtn::ReadProperties(const engine::Json& props) { engine::props::Read(props, "isInPlaneShop", isInPlaneShop); }

void DiamondBtn::OnItemStart() {
  _DiamondBtn = &gameObject();
  _DiamondNum = Below<engine::Label>(transform(), DIAMOND_NUM);
  _DiamondIconScale = Below<engine::TweenScale>(transform(), DIAMOND_ICON);
  _BoomPar = Below<engine::ParticleSystem>(transform(), BOOM_PAR);
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    engine::Ref<DiamondBtn> self(this);
    (void)button->OnClicked().Add([self](engine::GameObject&) {
      if (DiamondBtn* item = self.Get()) item->OnClickDiamond();
    });
  }
  SetCount(ShownDiamonds());
}

std::vector<std::uint32_t>& DiamondBtn::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_DIAMOND_CHANGED);
  notifyList.push_back(NotifyConst::CMD_DIAMOND_INITED);
  notifyList.push_back(NotifyConst::CMD_PREPARE_ADD_USER_DIAMOND);
  notifyList.push_back(NotifyConst::CMD_PURCHASE_DIAMOND_ITEM);
  return notifyList;
}

void DiamondBtn::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_DIAMOND_CHANGED:
      OnDiamondChanged();
      break;
    case NotifyConst::CMD_DIAMOND_INITED:
      SetCount(ShownDiamonds());
      break;
    case NotifyConst::CMD_PREPARE_ADD_USER_DIAMOND:
      // Takes effect at the next CMD_DIAMOND_CHANGED, so it has to arrive before that message, the
      // order in which CounterHold::ReleaseDiamonds sends them.
      playDiamondAnim = true;
      break;
    case NotifyConst::CMD_PURCHASE_DIAMOND_ITEM:
      isBuyDiamond = true;
      break;
    default:
      break;
  }
}

void DiamondBtn::OnDiamondChanged() {
  const int count = ShownDiamonds();
  // In the plane shop the number is final at once. A count-up that follows reads that same number
  // from the label, finds no gap and ends on its first pass, leaving the icon and the burst as the
  // visible part.
  if (isInPlaneShop) SetCount(count);
  // A change that was not announced as a gain, such as one without the prepare message, is written
  // directly.
  if (!playDiamondAnim) {
    SetCount(count);
    return;
  }
  playDiamondAnim = false;
  if (isBuyDiamond) {
    isBuyDiamond = false;
    if (gameObject().ActiveInHierarchy()) (void)StartRoutine(BuyDiamondLater(count));
    return;
  }
  ShowAnim(count);
}

void DiamondBtn::SetCount(int count) {
  if (engine::Label* label = _DiamondNum.Get()) label->SetText(std::to_string(count));
}

engine::Routine DiamondBtn::BuyDiamondLater(int num) {
  co_await engine::WaitForSeconds{BUY_DIAMOND_DELAY};
  ShowAnim(num);
}

void DiamondBtn::ShowAnim(int num) {
  if (!gameObject().ActiveInHierarchy()) return;
  (void)StartRoutine(PlayIcon());
  // The handle is kept so that the end of the icon's tween can stop the counting.
  countUp = StartRoutine(AnimateDiamondText(num));
  engine::TweenScale* icon = _DiamondIconScale.Get();
  if (icon == nullptr) return;
  engine::Ref<DiamondBtn> self(this);
  (void)icon->SetOnFinished([self, num] {
    DiamondBtn* item = self.Get();
    if (item == nullptr) return;
    if (engine::ParticleSystem* burst = item->_BoomPar.Get()) burst->Stop();
    // Rewound so that the next PlayForward starts from the beginning again.
    if (engine::TweenScale* tween = item->_DiamondIconScale.Get()) tween->ResetToBeginning();
    // Stopped before the final number is written, otherwise a pending step could put a smaller
    // number back over it.
    item->StopRoutine(item->countUp);
    item->SetCount(num);
  });
}

engine::Routine DiamondBtn::PlayIcon() {
  // The wait of one frame lets ShowAnim set the finish callback before the tween starts.
  co_await engine::NextFrame{};
  if (engine::TweenScale* icon = _DiamondIconScale.Get()) icon->PlayForward();
  if (engine::ParticleSystem* burst = _BoomPar.Get()) burst->Play();
}

engine::Routine DiamondBtn::AnimateDiamondText(int num) {
  co_await engine::NextFrame{};
  engine::Label* label = _DiamondNum.Get();
  if (label == nullptr) co_return;
  // Counting starts from the number on the label. Text that does not parse falls back to num, so
  // the target is written at once.
  int current = engine::NumberParse::Int32(label->Text()).value_or(num);
  const int gap = num - current;
  // A gap of twice COUNT_STEPS gives a step of 2. Smaller gaps use 1, since the integer division
  // would give 0 and the loop would not advance.
  const int step = gap >= COUNT_STEPS ? gap / COUNT_STEPS : 1;
  while (true) {
    // The last stretch goes straight to num, which absorbs the remainder of the division and
    // prevents an overshoot. A drop ends here too: from 50 to 20 the step is 1, the difference
    // -30, and 20 is set immediately.
    if (step >= num - current) {
      SetCount(num);
      co_return;
    }
    current += step;
    SetCount(current);
    co_await engine::WaitForSeconds{COUNT_STEP_SECONDS};
  }
}

void DiamondBtn::OnClickDiamond() {
  SoundManager::Instance().PlayButtonClip();
  if (!GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_DiamondShopView)) {
    // Recorded before the window is opened, so the entrance is already known while it starts up.
    EntranceHelper::DiamondEntrance = GemsEntrance::icon;
    GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_DiamondShopView);
  }
  // Done whether or not the shop was already showing, so a tap also clears the star window in that
  // case.
  if (GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_StarView)) {
    GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_StarView);
  }
}
