/*
 * Fills one pack row of the shop from its purchase row and sends its button's tap to the store.
 * The start hook sets what does not depend on the pack, atlases and event colours, while
 * UpdateView binds the row, its texts, picture, button and sparkle. The position in the list, not
 * the product, picks the picture and the sparkle. Child objects are looked up by name on each use,
 * and one that is absent skips just its own part.
 */
#include "store/DiamondShopItem.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "store/PurchaseDataManager.h"
#include "store/PurchaseLoading.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/WidgetParts.h"

namespace {

using engine::Color;

// Accepts null so that a failed lookup by name can be passed straight in; the callers then test a
// single pointer.
engine::Label* LabelOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
}

}  // namespace

engine::GameObject* DiamondShopItem::Object(const char* name) { return widgets::Find(transform(), name); }

void DiamondShopItem::OnItemStart() {
  for (const char* name : {"_Itembg", "_OffGo"}) widgets::SceneAtlas(transform(), name);
  const LevelManager& level = LevelManager::Instance();
  // Outside the two events the template keeps its own colours; if both were on, the war colours
  // would win.
  if (!level.IsWarEvent() && !level.IsRevolutionEvent()) return;
  const bool war = level.IsWarEvent();
  if (engine::GameObject* bg = Object("_DiamondLabelBg")) {
    if (auto* sprite = bg->GetComponent<engine::Sprite>()) {
      sprite->SetColor(war ? Color::FromBytes(150, 90, 0) : Color::FromBytes(108, 104, 254));
    }
  }
  if (engine::Label* price = LabelOf(Object("_Price"))) {
    price->SetEffect(engine::LabelEffect::Outline);
    price->SetEffectColor(war ? Color::FromBytes(130, 75, 0) : Color::FromBytes(197, 99, 8));
  }
}

void DiamondShopItem::UpdateView(std::shared_ptr<DiamondPurchaseItem> row, int index) {
  _Item = std::move(row);
  // A null row is still stored, so Row() gives null and a tap on the button does nothing.
  if (!_Item) return;
  if (engine::Label* name = LabelOf(Object("_Name"))) name->SetText(std::to_string(_Item->diamond));
  engine::GameObject* offGo = Object("_OffGo");
  // Set both ways, so a row bound again to a pack without a bonus also hides the badge.
  if (offGo != nullptr) offGo->SetActive(_Item->off > 0);
  if (_Item->off > 0) {
    if (engine::Label* off = LabelOf(Object("_OffLabel"))) off->SetText("+" + std::to_string(_Item->off) + "%");
  }
  if (engine::Label* price = LabelOf(Object("_Price"))) LanguageStrUtil::SetCurrencyText(*price, _Item->price);
  if (engine::GameObject* icon = Object("_Icon")) {
    // Picture names count from 1 while the index counts from 0: index 0 takes "diamond_1".
    if (auto* sprite = icon->GetComponent<engine::Sprite>()) sprite->SetSpriteName(ICON_PREFIX + std::to_string(index + 1));
  }
  widgets::OnTap(engine::Ref<engine::GameObject>(Object("_ConfirmBtn")), *this, &DiamondShopItem::OnClickBuy);
  ShowParticle(index);
}

void DiamondShopItem::ShowParticle(int index) {
  engine::GameObject* list = Object("_DiamondParticleList");
  if (list == nullptr) return;
  engine::Transform& effects = list->transform();
  // The sparkles are fixed children of the template, so a longer pack list runs past them; the
  // static flag keeps the warning to one per run.
  if (index < 0 || static_cast<std::size_t>(index) >= effects.ChildCount()) {
    static bool reported = false;
    if (!reported) {
      reported = true;
      engine::Log::Warning("The diamond shop has more packs than sparkles; pack " + std::to_string(index + 1) +
                           " and later show none");
    }
    return;
  }
  engine::GameObject& effect = effects.GetChild(static_cast<std::size_t>(index))->gameObject();
  // Switched on before the panel is looked up, so without the shop's panel the sparkle still runs,
  // at its own sorting order.
  effect.SetActive(true);
  engine::GameObject* shop = GameUIUtils::GetWindowObject(Varkel::WindowID::WindowID_DiamondShopView);
  const engine::Panel* panel = shop != nullptr ? shop->GetComponent<engine::Panel>() : nullptr;
  if (panel == nullptr) return;
  for (auto* particles : effect.GetComponentsInChildren<engine::ParticleSystem>(true)) {
    // Relative to the panel's current order: a panel at 5 puts the particles at 15.
    particles->SetSortingOrder(panel->SortingOrder() + PARTICLE_SORTING_ABOVE_PANEL);
  }
}

void DiamondShopItem::ShowHotLabel(bool shown) {
  if (engine::GameObject* hot = Object("_HotLabel")) hot->SetActive(shown);
}

void DiamondShopItem::OnClickBuy() {
  if (!_Item) return;
  // Shown before the request goes out, so the loading cover is already up when the store starts on
  // it.
  PurchaseLoading::Show();
  QoBehaviorEventHelper::TrackBuyGems(_Item->product_id, _Item->price);
  EventLogger::LogEventByScene("click_gems_id", "product_id", _Item->product_id);
  PurchaseDataManager::Instance().OnPurchaseClicked(_Item->product_id);
}
