/*
 * Wires the three buttons of the leave-club question to their actions and gives the background its
 * atlas. Each answer closes this window with a sound, and only the confirming one goes on to close
 * the club card and announce the departure.
 */
#include "social/LeaveClubView.h"

#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

void LeaveClubView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  // The handlers share a Ref instead of a raw pointer, so a tap that arrives after the window is
  // gone does nothing.
  engine::Ref<LeaveClubView> self(this);
  SocialUi::OnTap(GetObject("YesButton"), [self] {
    if (LeaveClubView* view = self.Get()) view->QuitTeam();
  });
  SocialUi::OnTap(GetObject("NoButton"), [self] {
    if (LeaveClubView* view = self.Get()) view->ClickNo();
  });
  SocialUi::OnTap(GetObject("CloseBtn"), [self] {
    if (LeaveClubView* view = self.Get()) view->ClickClose();
  });
  if (engine::GameObject* bg = GetObject("LeaveClubBg")) {
    if (auto* sprite = bg->GetComponent<engine::Sprite>()) ResourcePool::Instance().SetAtlas(*sprite);
  }
}

void LeaveClubView::QuitTeam() {
  // The window closes itself first; the steps after it use no member, so they do not depend on
  // this object still being alive. The notification goes last, when both windows have been told to
  // close.
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_LeaveClubView);
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_ClubInfoView);
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_QUIT_CLUB);
}

void LeaveClubView::ClickNo() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_LeaveClubView);
}

void LeaveClubView::ClickClose() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_LeaveClubView);
}
