/*
 * Reveals two extra entry buttons after a delay and wires each to the window it opens, the
 * membership window or the lady-user offers.
 */
#include "store/LadyUserVIPButton.h"

#include <memory>

#include "online/RemoteDataManager.h"
#include "progression/EntranceHelper.h"
#include "store/VIPLogController.h"
#include "store/VIPLogModel.h"
#include "ui/GameUIUtils.h"
#include "ui/WidgetParts.h"

engine::Routine LadyUserVIPButton::CheckLadyUserBtn() {
  co_await engine::WaitForSeconds{CHECK_DELAY_SECONDS};
  // The kind of player is read after the wait, so an answer that arrives during those seconds
  // still counts. For other players the buttons keep their state and get no tap handler here.
  if (!RemoteDataManager::Instance().IsLadyUser()) co_return;
  auto vip = widgets::Object(transform(), "_LadyUserVIPBtn");
  auto offers = widgets::Object(transform(), "_LimmittedOfferBtn");
  widgets::Show(vip, true);
  widgets::Show(offers, true);
  widgets::OnTap(vip, *this, &LadyUserVIPButton::OnClickLadyUserVIPBtn);
  widgets::OnTap(offers, *this, &LadyUserVIPButton::OnClickLimmittedOfferBtn);
}

void LadyUserVIPButton::OnClickLadyUserVIPBtn() {
  // Set before the window opens, so code that runs during the opening already finds this entrance.
  EntranceHelper::SubEntrance = SubEntrance::lady_user;
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_MemberShipView,
                            std::make_shared<VIPLogModel>(VIPLogController::LOGIN_FROM_LAUNCH));
}

void LadyUserVIPButton::OnClickLimmittedOfferBtn() {
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_LadyUserIAPView);
}
