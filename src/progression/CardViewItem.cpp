/*
 * Fills a card icon from the current card of one kind and turns a tap on it into a jump to the
 * supplies window. The kind comes from the item's properties and the card row is fetched anew at
 * each refresh, so no level is kept here. UpdateView runs once at start and again on the level-up
 * notification.
 */
#include "progression/CardViewItem.h"

#include <memory>
#include <string>

#include "board/GameStateManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Props.h"
#include "engine/ui/Sprite.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/PropManager.h"
#include "progression/UpgradeCardItem.h"
#include "rewards/SuppliesViewModel.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

int CardViewItem::ShownValue(PropType type, float value) {
  // The product is taken at the value's stored precision widened, not
  // rounded back to single: 0.29f is 0.28999999..., so it shows 28.
  const double stored = static_cast<double>(value);
  // The cast drops the fraction: 1.5 hours shows 1, while a stored 0.25 of another kind becomes
  // 25.0 and shows 25.
  return static_cast<int>(type == PropType::OfflineTimeUp ? stored : stored * 100.0);
}

void CardViewItem::ReadProperties(const engine::Json& props) {
  int type = static_cast<int>(_CardType);
  engine::props::Read(props, "_CardType", type);
  _CardType = static_cast<PropType>(type);
}

void CardViewItem::OnItemStart() {
  // The handler resolves its reference at the moment of the tap and does nothing when the item is
  // gone.
  widgets::OnTap(&gameObject(), [self = engine::Ref<CardViewItem>(this)] {
    if (CardViewItem* item = self.Get()) item->OnClickCard();
  });
  UpdateView();
}

std::vector<std::uint32_t>& CardViewItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_LEVEL_UP_PROP_CARD);
  return notifyList;
}

void CardViewItem::UpdateView() {
  engine::Transform& root = transform();
  widgets::SceneAtlas(root, "_EmptySprite");
  widgets::SceneAtlas(root, "_CardLevelSprite");
  PropManager* cards = InstanceManager::Instance().PropManager();
  auto model = cards != nullptr ? cards->GetCurrentCardModelByType(_CardType) : nullptr;
  // Without the manager or a card row, the text, level picture and visibility stay as they were.
  if (!model) return;
  // Spliced from the rows' value texts rather than by a localiser on the
  // label, which would write its bare template over the value as it shows.
  if (auto* label = widgets::Part<engine::Label>(root, "_CardDesLabel").Get()) {
    // The unit in the text must match the scale in ShownValue: hours go in unscaled, other kinds
    // as a percentage.
    const char* key = _CardType == PropType::OfflineTimeUp ? UpgradeCardItem::VALUE_HOURS_KEY
                                                           : UpgradeCardItem::VALUE_PERCENT_KEY;
    label->SetText(LanguageStrUtil::GetText(engine::Localization::Get(key),
                                            std::to_string(ShownValue(_CardType, model->PropValue))));
  }
  if (auto* sprite = widgets::Part<engine::Sprite>(root, "_CardLevelSprite").Get()) {
    // Level 3 gives "NewCard/3". Level 0 also sets a name, because the empty slot is decided
    // afterwards.
    sprite->SetSpriteName(CARD_LEVEL_SPRITE_NAME + std::to_string(model->PropLevel));
  }
  const bool empty = model->PropLevel == 0;
  widgets::Show(widgets::Object(root, "_EmptySprite"), empty);
  widgets::Show(widgets::Object(root, "_CardDesLabel"), !empty);
  widgets::Show(widgets::Object(root, "_CardSprite"), !empty);
}

void CardViewItem::OnClickCard() {
  // Tested before the sound and the close, so a tap while the supplies are locked is silent and
  // leaves the settings open.
  if (!GameStateManager::Instance().IsSuppliesUnlocked()) return;
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_MainSettingView);
  if (!GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_SuppliesView)) {
    GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_SuppliesView, std::make_shared<SuppliesViewModel>(true, "setting"));
  }
}
