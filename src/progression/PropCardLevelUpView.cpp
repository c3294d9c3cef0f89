/*
 * Turns the level-up described by the window data into calls on the animation controller, and
 * closes the window afterwards. InitWindow works in one pass: it checks what it needs, picks the
 * strings of the card kind, wires the taps, then hands over levels, prices and values. The
 * controller's finished event brings back the close button, which stays hidden until then. A
 * failed setup and a tap on the close button both end in CloseSoon.
 */
#include "progression/PropCardLevelUpView.h"

#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "online/EventLogger.h"
#include "progression/CardLevelUpViewModel.h"
#include "progression/PropManager.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/UILocalize.h"
#include "ui/WidgetParts.h"

void PropCardLevelUpView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  auto model = std::dynamic_pointer_cast<CardLevelUpViewModel>(contextData);
  if (engine::GameObject* anim = GetObject("_anim")) animCtr = anim->GetComponent<CardLevelUpViewAnimCtr>();
  PropManager* cards = InstanceManager::Instance().PropManager();
  // The rest of the setup uses all three without checking again, so one missing ends it here.
  if (!model || animCtr.IsNull() || cards == nullptr) {
    CloseSoon();
    return;
  }

  // Data: the kind's picture folder and its log event.
  const PropType type = model->PropType();
  // The row of the level held now gives the id for the log event; without a row an empty id is
  // logged.
  auto current = cards->GetCurrentCardModelByType(type);
  const std::string propId = current ? std::to_string(current->PropId) : std::string();
  const char* event = nullptr;
  const char* titleKey = nullptr;
  // Any other kind leaves cardSpriteName empty and both pointers null, so nothing is logged and
  // the empty-name check below returns before titleKey is used.
  switch (type) {
    case PropType::OfflineTimeUp:
      cardSpriteName = OFFLINE_TIME_CARD_NAME, event = "upgrade_offline_card", titleKey = TITLE_OFFLINE_EARNINGS_KEY;
      break;
    case PropType::PlaneDiscount:
      cardSpriteName = PLANE_DISCOUNT_CARD_NAME, event = "upgrade_discount_card", titleKey = TITLE_PLANE_DISCOUNT_KEY;
      break;
    case PropType::TrackProfitUp:
      cardSpriteName = TRACK_CARD_NAME, event = "upgrade_airline_card", titleKey = TITLE_PLANE_EARNINGS_KEY;
      break;
  }
  if (event != nullptr) EventLogger::LogEventByScene(event, "action", propId);
  widgets::OnTap(GetObject("_Mask"), *this, &PropCardLevelUpView::OnClickMask);
  widgets::OnTap(GetObject("_CloseBtn"), *this, &PropCardLevelUpView::OnClickClose);

  // View.
  if (engine::GameObject* mask = GetObject("_Mask")) {
    if (auto* texture = mask->GetComponent<engine::TextureWidget>()) ResourcePool::Instance().SetBgTexture(*texture);
  }
  if (cardSpriteName.empty()) {
    CloseSoon();
    return;
  }
  if (engine::GameObject* title = GetObject("_TitleLabel")) {
    if (auto* localize = title->GetComponent<UILocalize>()) {
      localize->key = titleKey;
      localize->OnLocalize();
    }
  }
  widgets::Show(engine::Ref<engine::GameObject>(GetObject("_CloseBtn")), false);
  // The handler asks this reference again when the event arrives, so it does nothing if the window
  // is gone by then.
  engine::Ref<PropCardLevelUpView> self(this);
  (void)animCtr->onAnimFinishedEvent.Add([self] {
    if (PropCardLevelUpView* view = self.Get()) {
      view->isAnimShowed = true;
      widgets::Show(engine::Ref<engine::GameObject>(view->GetObject("_CloseBtn")), true);
    }
  });
  auto start = cards->GetCardModelByTypeAndLevel(type, model->StartLevel());
  auto target = cards->GetCardModelByTypeAndLevel(type, model->TargetLevel());
  // Values go to the controller times 100, so 0.25 is passed as 25; a missing row counts as 0.
  const float startValue = start ? start->PropValue * 100.0f : 0.0f;
  const float targetValue = target ? target->PropValue * 100.0f : 0.0f;
  // For a step from level 2 to 3 this is the row of level 4, whose price is passed along with the
  // cards held. At the top level there is no such row and the price is 0.
  auto next = cards->GetCardModelByTypeAndLevel(type, model->TargetLevel() + 1);
  animCtr->SetCardsLeft(cards->GetCardNum(type), next ? next->PropCardPrice : 0);
  animCtr->InitAnimCtr(model->StartLevel(), model->TargetLevel(), target ? target->PropCardPrice : 0, startValue,
                       targetValue, cardSpriteName);
}

void PropCardLevelUpView::OnClickMask() {
  if (CardLevelUpViewAnimCtr* ctr = animCtr.Get()) ctr->Accelerate();
}

void PropCardLevelUpView::OnClickClose() {
  SoundManager::Instance().PlayButtonClip();
  CloseSoon();
}

void PropCardLevelUpView::CloseSoon() {
  // Further taps during the delay stop here, so a single routine closes the window.
  if (closing) return;
  closing = true;
  StartRoutine(DelayClose());
}

engine::Routine PropCardLevelUpView::DelayClose() {
  co_await engine::WaitForSeconds{CLOSE_DELAY};
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_PropCardLevelUpView);
}
