/*
 * Draws one equipment entry and carries a tap on its button through to the purchase. InitView ties
 * the recycled row to an id; from then on a redraw goes through UpdateItemState, UpdateView,
 * UpdateButtonState and ShowButton, where the controller finds the entry and its level is compared
 * with the saved next level to pick the button's state. A purchase runs through EquipmentManager,
 * whose CMD_TWOLEVEL_MONEY_CHANGED comes back to HandleNoti and redraws the row, so the tap
 * handler does not touch the view itself.
 */
#include "progression/EquipShopItem.h"

#include "board/GameStateManager.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "online/AppsFlyerLogger.h"
#include "online/EventLogger.h"
#include "progression/EquipmentManager.h"
#include "progression/ExchangeStarManager.h"
#include "progression/ShopPlaneItem.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/UILocalize.h"
#include "ui/WidgetParts.h"

namespace {

// Points the label's localisation at `key`; the "SplitStr" keys keep the
// text filled in below when the localisation is applied again.
void SetKey(engine::Label& label, const std::string& key) {
  if (auto* localize = label.gameObject().GetComponent<UILocalize>()) localize->key = key;
}

void Relocalize(engine::Label& label) {
  if (auto* localize = label.gameObject().GetComponent<UILocalize>()) localize->OnLocalize();
}

}  // namespace

// Called from both OnItemStart and InitView, so whichever runs first finds the parts in place; the
// flag turns the later calls into no-ops. "_BuyBtn" is looked up twice because the button and its
// picture sit on the same object.
void EquipShopItem::Bind() {
  if (bound) return;
  bound = true;
  engine::Transform& root = transform();
  _EquipmentSprite = widgets::Part<engine::Sprite>(root, "_EquipmentSprite");
  _EquipmentName = widgets::Part<engine::Label>(root, "_EquipmentName");
  _SprietDes = widgets::Part<engine::Label>(root, "_SprietDes");
  _DescriptLabel = widgets::Part<engine::Label>(root, "_DescriptLabel");
  _BuyBtn = widgets::Part<engine::Button>(root, "_BuyBtn");
  _BuyBtnSprite = widgets::Part<engine::Sprite>(root, "_BuyBtn");
  _BtnMoney = widgets::Part<engine::Label>(root, "_BtnMoney");
  _BtnOwned = widgets::Object(root, "_BtnOwned");
  _BtnSprite = widgets::Object(root, "_BtnSprite");
  _StarSpr = widgets::Part<engine::Sprite>(root, "_StarSpr");
}

void EquipShopItem::OnItemStart() {
  Bind();
  for (auto* sprite : gameObject().GetComponentsInChildren<engine::Sprite>(true)) {
    ResourcePool::Instance().SetAtlas(*sprite);
  }
  if (LevelManager::Instance().IsRevolutionEvent() && _StarSpr) {
    _StarSpr->SetSize({static_cast<float>(REVOLUTION_STAR_SIZE), static_cast<float>(REVOLUTION_STAR_SIZE)});
  }
}

std::vector<std::uint32_t>& EquipShopItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_TWOLEVEL_MONEY_CHANGED);
  return notifyList;
}

void EquipShopItem::HandleNoti(const Varkel::Notification& notification) {
  // One purchase can change several rows: buying level 4 turns its own row to Owned and moves the
  // row of level 5 from Locked to one of the two price states.
  if (notification.name == NotifyConst::CMD_TWOLEVEL_MONEY_CHANGED) UpdateItemState();
}

void EquipShopItem::InitView(int rowIndex) {
  Bind();
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return;
  const auto& rows = tables->EquipInfoModel();
  // An index outside the table leaves the row on its former entry.
  if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= rows.size()) return;
  equipId = rows[static_cast<std::size_t>(rowIndex)]->EquipId;
  // A controller serves a single id, so a recycled row needs a new one each time it is bound.
  controller = std::make_shared<EquipShopItemController>(equipId);
  UpdateItemState();
}

void EquipShopItem::UpdateItemState() {
  if (!controller) return;
  currentEquipModel = controller->UpdateEquipShopModel();
  UpdateView();
}

void EquipShopItem::UpdateView() {
  if (!currentEquipModel) return;
  const EquipmentModel& row = *currentEquipModel;
  const std::string percent = ShopPlaneItem::DiscountText(row.EquipValue);
  std::string prefix = "track_";
  if (row.EquipType == EquipmentManager::EQUIP_TYPE_PLANE_CARD) {
    prefix = "card_";
    if (_SprietDes) {
      if (LevelManager::Instance().IsSpaceEvent()) _SprietDes->transform().SetLocalPosition({4.0f, 30.0f});
      LanguageStrUtil::SetText(*_SprietDes, percent);
    }
    widgets::Show(_SprietDes, true);
  } else {
    widgets::Show(_SprietDes, false);
  }
  // Type 2 at level 3 shows "card_3", type 1 at level 3 shows "track_3".
  if (_EquipmentSprite) _EquipmentSprite->SetSpriteName(prefix + std::to_string(row.EquipLevel));
  if (engine::Label* label = _DescriptLabel.Get()) {
    const std::string key = EQUIPMENT_LOCALIZE_KEY + std::to_string(row.EquipType);
    SetKey(*label, key);
    label->SetText(LanguageStrUtil::GetText(engine::Localization::Get(key), percent));
  }
  if (engine::Label* label = _EquipmentName.Get()) {
    // The key and the level must both be in place before Relocalize runs; a recycled row would
    // otherwise be localised with the key of its former entry.
    SetKey(*label, EQUIPMENT_NAME_KEY + std::to_string(row.EquipType));
    LanguageStrUtil::SetText(*label, std::to_string(row.EquipLevel));
    Relocalize(*label);
  }
  UpdateButtonState();
}

// Needs a current entry: UpdateView and OnClickBuyBtn both test for one before the price is read.
// The table keeps the price as a number and a unit, and BigNumber takes the two together.
BigNumber EquipShopItem::Price() const {
  return BigNumber(static_cast<double>(currentEquipModel->EquipPrice), currentEquipModel->PriceUnit);
}

BigNumber EquipShopItem::OwnedStars() {
  // Without a star manager the player counts as owning a default BigNumber.
  ExchangeStarManager* stars = InstanceManager::Instance().ExchangeStarManager();
  return stars != nullptr ? stars->UserOwnedEventStarNum() : BigNumber();
}

// Compares the entry's level with the saved next level of its own kind. With a next level of 4,
// level 3 is Owned, level 5 is Locked, and only level 4 goes on to the star check.
void EquipShopItem::UpdateButtonState() {
  EquipmentManager* equipment = InstanceManager::Instance().EquipmentManager();
  const std::int32_t type = currentEquipModel->EquipType;
  // Without a manager, or with a type other than the two known ones, the row must lose any tap
  // left from its former entry.
  if (equipment == nullptr ||
      (type != EquipmentManager::EQUIP_TYPE_TRACK && type != EquipmentManager::EQUIP_TYPE_PLANE_CARD)) {
    state = ButtonState::None;
    if (_BuyBtn) _BuyBtn->OnClicked().Clear();
    return;
  }
  const std::int32_t next = type == EquipmentManager::EQUIP_TYPE_TRACK ? equipment->CurCanBuyTrackEquipLevel()
                                                                       : equipment->CurCanBuyCardEquipLevel();
  const std::int32_t level = currentEquipModel->EquipLevel;
  if (level < next) {
    ShowButton(ButtonState::Owned);
  } else if (level > next) {
    ShowButton(ButtonState::Locked);
  } else {
    BigNumber price = Price();
    BigNumber owned = OwnedStars();
    // The text is made from a copy, so the price goes into the comparison below unchanged.
    if (_BtnMoney) _BtnMoney->SetText(BigNumber(price).ToString());
    ShowButton(owned.IsBiggerThan(price) ? ButtonState::Buyable : ButtonState::ShortOfStars);
  }
}

// Sets the whole look of the button from one state, so nothing of the former entry stays on a
// recycled row. ShortOfStars keeps the green sprite and the price but fades to 0.7 and takes no
// tap.
void EquipShopItem::ShowButton(ButtonState shown) {
  state = shown;
  const bool buyable = shown == ButtonState::Buyable || shown == ButtonState::ShortOfStars;
  if (_BuyBtnSprite) {
    _BuyBtnSprite->SetSpriteName(shown == ButtonState::Owned   ? BLUE_BTN_SPRITE
                                 : shown == ButtonState::Locked ? GRAY_BTN_SPRITE
                                                                : GREEN_BTN_SPRITE);
    _BuyBtnSprite->SetAlpha(shown == ButtonState::ShortOfStars ? SHORT_OF_STARS_ALPHA : 1.0f);
  }
  if (engine::Button* button = _BuyBtn.Get()) {
    button->SetPressScaleEnabled(shown == ButtonState::Buyable);
    if (shown == ButtonState::Buyable) {
      widgets::OnTap(&button->gameObject(), *this, &EquipShopItem::OnClickBuyBtn);
    } else {
      // Clearing matters for recycling: a row that was Buyable before would otherwise keep its
      // purchase handler under an Owned or Locked look.
      button->OnClicked().Clear();
    }
  }
  widgets::Show(_BtnOwned, shown == ButtonState::Owned);
  widgets::Show(_BtnMoney, buyable);
  widgets::Show(_BtnSprite, shown == ButtonState::Locked);
}

void EquipShopItem::OnClickBuyBtn() {
  SoundManager::Instance().PlayButtonClip();
  if (!currentEquipModel) return;
  // The stars are compared again at the tap, since the count may have changed after the button was
  // drawn. OnBuyEquipment makes no such check itself.
  BigNumber price = Price();
  BigNumber owned = OwnedStars();
  if (!owned.IsBiggerThan(price)) return;
  // The row is looked up again after the purchase redraws it: keep what the
  // logs need first.
  const std::shared_ptr<const EquipmentModel> bought = currentEquipModel;
  EquipmentManager* equipment = InstanceManager::Instance().EquipmentManager();
  if (equipment == nullptr) return;
  equipment->OnBuyEquipment(bought);

  const std::string id = std::to_string(bought->EquipId);
  // Joins the entry's id and the highest plane level: id 7 at level 12 logs "7_12".
  const std::string withLevel = id + "_" + std::to_string(GameStateManager::Instance().MaxPlaneLevel());
  LevelManager& scenes = LevelManager::Instance();
  if (scenes.IsSpaceEvent()) {
    EventLogger::LogEventByScene("buyspaceitem_plane", "action", withLevel);
    EventLogger::LogEventByScene("buy_spaceitem", "action", id);
  } else if (scenes.IsWarEvent()) {
    EventLogger::LogEventByScene("buywaritem_plane", "action", withLevel);
    EventLogger::LogEventByScene("buy_waritem", "action", id);
  }
  EventLogger::LogEventByScene("buy_equipment_level", "action", withLevel);
  EventLogger::LogEventByScene("buy_equipment", "action", id);

  // Only the first track level bought on the main board ends this guide step and reports to the
  // funnel; the event boards and the plane card don't count.
  if (scenes.IsMainScene() && bought->EquipType == EquipmentManager::EQUIP_TYPE_TRACK && bought->EquipLevel == 1) {
    GuideManager_S::Instance().CheckGuideStepsEnd(static_cast<int>(_GuideID::ClickBuyEquip_1), false, false);
    EventLogger::LogEventByScene("new_lose_funnel", "action", "exchange_1_runway");
    AppsFlyerLogger::TrackGuideEvent("buy_1_runway");
  }
}
