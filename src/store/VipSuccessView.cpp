/*
 * Sets up the membership thank-you window by giving its picture the atlas and wiring the OK button
 * to close it.
 */
#include "store/VipSuccessView.h"

#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

void VipSuccessView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  // The picture is optional: without a sprite of that name the button is still wired.
  if (auto* texture = widgets::Part<engine::Sprite>(allObjects, "_TextureSpr").Get()) {
    ResourcePool::Instance().SetAtlas(*texture);
  }
  widgets::OnTap(GetObject("_OkBtn"), *this, &VipSuccessView::CloseWinodw);
}

void VipSuccessView::CloseWinodw() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_VipSuccess);
}
