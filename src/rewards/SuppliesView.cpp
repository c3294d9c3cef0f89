/*
 * Opens the supplies window in a fixed order: take the record, log the opening, build the pages,
 * dress the sprites, then check the tutorial. The record decides the first page and is handed on
 * to the tab item, which does the switching from then on.
 */
#include "rewards/SuppliesView.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "online/EventLogger.h"
#include "quests/GuideManager_S.h"
#include "quests/SuppliesGuideSteps.h"
#include "rewards/SuppliesSwitcherTabItem.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

namespace {

// Depth first, with the root's own sprite included, so sprites at any depth below the window are
// gathered.
void CollectSprites(engine::Transform& root, std::vector<engine::Ref<engine::Sprite>>& sprites) {
  if (auto* sprite = root.gameObject().GetComponent<engine::Sprite>()) sprites.emplace_back(sprite);
  for (std::size_t i = 0; i < root.ChildCount(); ++i) CollectSprites(*root.GetChild(i), sprites);
}

}  // namespace

void SuppliesView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  // The cast gives null for a missing record and for one of another type; both fall back to the
  // airdrop page with an empty source.
  model = std::dynamic_pointer_cast<SuppliesViewModel>(contextData);
  if (!model) model = std::make_shared<SuppliesViewModel>(false, "");
  EventLog();
  // InitData has to precede InitView: it puts the card page into the window, and InitView gives
  // the atlas only to sprites that exist when it walks the tree.
  InitData();
  InitView();
  Guide();
}

void SuppliesView::EventLog() {
  if (model->InType().empty()) return;
  EventLogger::LogEventByScene(model->IsAirdrop() ? "open_airdrop_page" : "open_card_page", "action", model->InType());
}

// Null when the window has no "_Switcher" object or that object lacks the tab component; callers
// must check.
SuppliesSwitcherTabItem* SuppliesView::Switcher() const {
  engine::GameObject* switcher = GetObject("_Switcher");
  return switcher != nullptr ? switcher->GetComponent<SuppliesSwitcherTabItem>() : nullptr;
}

void SuppliesView::InitData() {
  widgets::OnTap(GetObject("_CloseBtn"), *this, &SuppliesView::CloseWindow);
  if (engine::GameObject* page = GetObject("_UpgradeViewItem")) {
    if (auto cards = ResourcePool::Instance().LoadPrefab(CARD_PAGE)) engine::Instantiate(cards, page);
  }
  // Runs after the card page is in place; the tab item then shows one page and hides the other.
  if (SuppliesSwitcherTabItem* switcher = Switcher()) {
    switcher->UpdateSwithcerTabItem(model->IsAirdrop(), model, gameObject());
  }
}

void SuppliesView::InitView() {
  std::vector<engine::Ref<engine::Sprite>> levelSprs;
  CollectSprites(transform(), levelSprs);
  ResourcePool::Instance().SetAtlas(levelSprs);
  if (engine::GameObject* mask = GetObject("_MaskTexture")) {
    if (auto* texture = mask->GetComponent<engine::TextureWidget>()) ResourcePool::Instance().SetBgTexture(*texture);
  }
}

void SuppliesView::Guide() {
  GuideManager_S::Instance().CheckGuideStepsEnd(supplies_guide::SUPPLIES_BUTTON, false, false);
}

// The click sounds on every tap, but the close is sent only while the window counts as shown.
void SuppliesView::CloseWindow() {
  SoundManager::Instance().PlayButtonClip();
  if (GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_SuppliesView)) {
    GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_SuppliesView);
  }
}
