/*
 * Builds the time-warp shop when its window opens: background, close button, then one entry for
 * each table row. The entries are placed by hand, and each one fills itself through InitView.
 * Tracking and the guide check come last, once the entries have been made.
 */
#include "rewards/BoostsView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "rewards/BoostShopItem.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

void BoostsView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  if (engine::GameObject* background = GetObject("_Bg")) {
    if (auto* texture = background->GetComponent<engine::TextureWidget>()) ResourcePool::Instance().SetBgTexture(*texture);
  }
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_CloseBtn")), *this, &BoostsView::ClickClose);
  InitBoostsView();
  QoBehaviorEventHelper::TrackOpenViews("open_timewarp");
  GuideManager_S::Instance().CheckGuideEnter(static_cast<int>(_GuideID::TimeWarpIntro_1), true);
}

void BoostsView::InitBoostsView() {
  engine::GameObject* table = GetObject("_BoostTable");
  ::CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  auto itemTemplate = ResourcePool::Instance().LoadPrefab(ITEM_TEMPLATE);
  // Building needs all three, and nothing is created if one is missing. InitWindow carries on
  // regardless, so the window still opens with a working close button, only without entries.
  if (table == nullptr || tables == nullptr || !itemTemplate) {
    engine::Log::Error("The time-warp shop has no table, no board or no entry template");
    return;
  }
  // One entry under the other, the first at the table's origin. Placed by
  // hand: the opening animation starts the window at scale 0, where a layout
  // could measure no size.
  float y = 0.0f;
  for (const auto& row : tables->BoostInfoModelList()) {
    engine::GameObject* entry = engine::Instantiate(itemTemplate, table);
    if (entry == nullptr) continue;
    entry->transform().SetLocalPosition({0.0f, y});
    // InitView has to run before the active test below, because it is what switches off an entry
    // whose row has no reward.
    if (auto* item = entry->GetComponent<BoostShopItem>()) item->InitView(*row);
    // Only a visible entry uses up a place. With ids 1, 5 and 2, the entry for 5 hides itself, so
    // the entry for 2 stands one spacing below the first, not two.
    if (entry->ActiveSelf()) y -= ENTRY_SPACING;
  }
}

void BoostsView::ClickClose() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_BoostsView);
}
