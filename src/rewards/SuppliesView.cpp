#include "rewards/SuppliesView.h"

#include "engine/core/GameObject.h"
#include "engine/resource/Instantiate.h"
#include "foundation/resource/ResourcePool.h"
#include "rewards/SuppliesViewModel.h"
#include "ui/GameUIUtils.h"
#include "ui/NamedObjects.h"
#include "ui/SoundManager.h"

void SuppliesView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  if (auto model = std::dynamic_pointer_cast<SuppliesViewModel>(contextData)) entrance = model->InType;
  if (engine::GameObject* content = GetObject(CONTENT)) {
    if (auto page = ResourcePool::Instance().LoadPrefab(CARD_PAGE)) engine::Instantiate(page, content);
  }
  NamedObjects::OnClick(GetObject(CLOSE_BUTTON), *this, &SuppliesView::CloseWindow);
}

void SuppliesView::CloseWindow() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_SuppliesView);
}
