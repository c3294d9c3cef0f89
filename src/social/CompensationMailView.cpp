/*
 * Shows one compensation mail and pays it as the window ends. The buttons only ask for the window
 * to close; the payment sits in OnDestroyWindow, so it does not depend on which button was tapped.
 * The saved star count and the VIP flag decide there whether the mail is still owed.
 */
#include "social/CompensationMailView.h"

#include <any>
#include <vector>

#include "engine/ui/Localization.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "online/EventLogger.h"
#include "social/MailPayment.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

using Type = CompensationMailModel::CompensationType;

void CompensationMailView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  SocialUi::ShowPopUpBackground(GetObject(MASK));
  compensationMailModel = std::dynamic_pointer_cast<CompensationMailModel>(contextData);
  engine::Ref<CompensationMailView> self(this);
  for (const char* button : {"_closeBtn", "_confirmBtn"}) {
    SocialUi::OnTap(GetObject(button), [self] {
      if (CompensationMailView* view = self.Get()) view->CloseMail();
    });
  }
  // The buttons are wired before this return, so a window opened without a compensation model can
  // still be closed; it pays nothing.
  if (!compensationMailModel) return;
  CompensationMailModel& model = *compensationMailModel;
  SocialUi::SetText(GetObject("_MailContentLabel"), engine::Localization::Get(model.MailContent), true);
  const bool coins = model.Type == Type::Coins;
  SocialUi::SetSprite(GetObject("_TypeSprite"), coins ? "coins" : "reward_diamonds");
  SocialUi::SetText(GetObject("_NumberLabel"), coins ? model.Coinsnum.ToString() : std::to_string(model.DiamondNum));
}

void CompensationMailView::CloseMail() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_CompensationMailView);
}

void CompensationMailView::OnDestroyWindow() {
  if (!compensationMailModel) return;
  const CompensationMailModel& model = *compensationMailModel;
  // A compensation whose mark is set already (paid meanwhile) pays nothing again.
  if (model.Type == Type::Coins && NativeDataManager::Instance().UserOwnedStar() > 0) {
    // The amount was fixed when the model was built; the star count read above only tells whether
    // it is still owed. Emptying it makes a second coin mail pay nothing.
    MailPayment::PayCoins(model.Coinsnum, [] { NativeDataManager::Instance().SetUserOwnedStar(0); });
    EventLogger::LogEventValue("badge_compensation", "action", "times", 1);
  } else if (model.Type == Type::Diamond && !CommonDataManager::Instance().IsVipCompensationPaid()) {
    MailPayment::PayDiamonds(VIP_REASON, model.DiamondNum,
                             [] { CommonDataManager::Instance().SetIsVipCompensationPaid(true); });
    EventLogger::LogEventValue("sub_compensation", "action", "times", 1);
  }
  // Sent even when neither branch paid, so a mail settled elsewhere is reported as received too.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_USER_COMPENSATION_RECEIVED,
                                                              std::vector<std::any>{compensationMailModel});
}
