/*
 * Draws one help box and passes a tap on its button to the controller. ReadHelpBox sets up the
 * whole row and must run first, because it stores the controller and the box id that Help needs.
 * UpdateHelpedBox later applies a helped box's new state, pays the diamond when one is due and
 * plays the animation. The controller is held weakly, so a row does not keep it alive.
 */
#include "social/HelpBoxItem.h"

#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Widget.h"
#include "social/HelpBoxController.h"
#include "social/SocialUi.h"
#include "ui/ToastConst.h"

engine::GameObject* HelpBoxItem::Object(const char* name) const { return SocialUi::FindObject(transform(), name); }

int HelpBoxItem::SliderWidth(int helpTimes, int maxHelpTimes) {
  if (maxHelpTimes <= 0) return 0;
  // The division comes first and drops the remainder: with a limit of 3 a step is 116, so 2 helps
  // give 232 and a full box 348 of the 350. The count is not clamped here.
  return helpTimes * (HELP_SLIDER_LENGTH / maxHelpTimes);
}

void HelpBoxItem::ShowHelpTimes(int helpTimes) {
  const auto owner = controller.lock();
  // When the controller is gone the limit reads as 0, which shows for example "2/0" with an empty
  // slider.
  const int max = owner ? owner->GetHelpBoxOutputModel()->MaxHelpTimes : 0;
  SocialUi::SetText(Object("HelpTimesLabel"), std::to_string(helpTimes) + "/" + std::to_string(max));
  engine::GameObject* slider = Object("HelpTimesSlider");
  if (auto* widget = slider != nullptr ? slider->GetComponent<engine::Widget>() : nullptr) {
    widget->SetWidth(static_cast<float>(SliderWidth(helpTimes, max)));
  }
}

void HelpBoxItem::GreyButton() {
  SocialUi::SetSprite(Object("HelpBtn"), HELP_BTN_SPRITE_NAME_N);
  SocialUi::SetEffectColor(Object("HelpLabel"), engine::Color::FromBytes(92, 92, 92, 255));
}

void HelpBoxItem::ReadHelpBox(const HelpBoxOutputModel::BoxInfo& box,
                              const std::shared_ptr<HelpBoxController>& boxController) {
  controller = boxController;
  boxId = box.BoxID;
  SocialUi::SetText(Object("UserNameLabel"), box.UserName, true);
  ShowHelpTimes(box.HelpTimes);
  engine::GameObject* button = Object("HelpBtn");
  SocialUi::SetSprite(button, HELP_BTN_SPRITE_NAME);
  // The tap handler can outlive the row, so it holds a Ref and does nothing once the item is gone.
  engine::Ref<HelpBoxItem> self(this);
  SocialUi::OnTap(button, [self] {
    if (HelpBoxItem* item = self.Get()) item->Help();
  });
  // The checks from here on run from the general to the special case, and each relies on its tap
  // handler replacing the one before. A box both helped and full therefore shows the full toast,
  // and the player's own box ends with no handler at all.
  if (box.IsHelped) {
    SocialUi::OnTap(button, [] { Helped(); });
    GreyButton();
  }
  const int max = boxController ? boxController->GetHelpBoxOutputModel()->MaxHelpTimes : 0;
  if (box.HelpTimes >= max) {
    SocialUi::OnTap(button, [] { MaxHelped(); });
    GreyButton();
  }
  if (boxController && box.BoxID == boxController->UserID()) {
    SocialUi::ClearTap(button);
    SocialUi::SetSprite(button, HELP_BTN_SPRITE_NAME_N);
    SocialUi::SetActive(button, false);
    SocialUi::SetSprite(Object("HelpBoxItemBg"), HELP_BOX_ITEM_BG_SPRITE_NAME);
    if (engine::GameObject* info = Object("HelpInfoTrs")) info->transform().SetLocalPosition({93.0f, 0.0f});
    SocialUi::SetColor(Object("RequestingLabel"), engine::Color::FromBytes(47, 100, 96, 255));
    SocialUi::SetColor(Object("HelpReceivedLabel"), engine::Color::FromBytes(44, 122, 106, 255));
    SocialUi::SetSprite(Object("HelpTimesSlider"), SLIDER_Y);
  }
}

void HelpBoxItem::Help() {
  const auto owner = controller.lock();
  if (owner && !boxId.empty()) owner->ClickToHelpBox(boxId);
}

void HelpBoxItem::UpdateHelpedBox(const HelpBoxOutputModel::BoxInfo& box) {
  if (!box.IsHelped) return;
  engine::GameObject* button = Object("HelpBtn");
  SocialUi::OnTap(button, [] { Helped(); });
  SocialUi::SetSprite(button, HELP_BTN_SPRITE_NAME_N);
  // Without a due reward the method stops here, so the count label and the slider keep their old
  // values and no animation plays.
  if (!box.IsCanReward) return;
  // The reward flag must be tested before this call, since AddDiamondByHelp clears it in the
  // controller's list, where the given box may itself live.
  if (const auto owner = controller.lock()) owner->AddDiamondByHelp(box.BoxID);
  if (engine::GameObject* anima = Object("HelpAnima")) {
    anima->SetActive(true);
    if (auto* alpha = anima->GetComponent<engine::TweenAlpha>()) alpha->PlayForward();
    if (auto* position = anima->GetComponent<engine::TweenPosition>()) position->PlayForward();
  }
  ShowHelpTimes(box.HelpTimes);
}

void HelpBoxItem::Helped() { SocialUi::ShowToastOnce(ToastConst::THE_BOX_IS_HELPED); }

void HelpBoxItem::MaxHelped() { SocialUi::ShowToastOnce(ToastConst::THE_BOX_IS_MAX_HELPED); }
