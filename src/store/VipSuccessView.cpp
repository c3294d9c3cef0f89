#include "store/VipSuccessView.h"

#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "ui/GameUIUtils.h"
#include "ui/NamedObjects.h"
#include "ui/SoundManager.h"

void VipSuccessView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  if (auto* texture = NamedObjects::Component<engine::Sprite>(allObjects, "_TextureSpr")) {
    ResourcePool::Instance().SetAtlas(*texture);
  }
  NamedObjects::OnClick(GetObject("_OkBtn"), *this, &VipSuccessView::CloseWinodw);
}

void VipSuccessView::CloseWinodw() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_VipSuccess);
}
