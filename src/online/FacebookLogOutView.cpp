/*
 * Connects the window's three buttons to two handlers: close and "no" share the one that only
 * closes, while "yes" logs out first and then closes. Both handlers play their sound before
 * anything else.
 */
#include "online/FacebookLogOutView.h"

#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "online/FacebookManager.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

void FacebookLogOutView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  // A missing panel, or one without a sprite, skips only the atlas; the buttons are still
  // connected.
  if (engine::GameObject* bg = GetObject("_Bg")) {
    if (auto* sprite = bg->GetComponent<engine::Sprite>()) ResourcePool::Instance().SetAtlas(*sprite);
  }
  widgets::OnTap(GetObject("_CloseBtn"), *this, &FacebookLogOutView::OnClickClose);
  widgets::OnTap(GetObject("_NoBtn"), *this, &FacebookLogOutView::OnClickClose);
  widgets::OnTap(GetObject("_YesBtn"), *this, &FacebookLogOutView::OnClickYes);
}

void FacebookLogOutView::OnClickClose() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_FacebookLogOut);
}

void FacebookLogOutView::OnClickYes() {
  SoundManager::Instance().PlayButtonClip();
  // Logout gives no result that is looked at here, so the window closes in either case.
  FacebookManager::Instance().Logout();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_FacebookLogOut);
}
