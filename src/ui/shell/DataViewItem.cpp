/*
 * Fills the player data panel: name, level, experience, avatar, earnings, VIP mark and the
 * equipped card and track. OnItemStart finds the parts by name, wires the buttons and draws
 * everything once; afterwards HandleNoti redraws just the part a notification concerns. The values
 * are read from the managers at each update and not cached here. A part missing from the template
 * leaves its Ref null, which the update methods check before use.
 */
#include "ui/shell/DataViewItem.h"

#include <memory>

#include "board/ExpManager.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/text/NumberFormat.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/EquipmentManager.h"
#include "progression/ShopWindowContextData.h"
#include "store/PurchaseDataManager.h"
#include "ui/FunctionColorUtil.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotifyConst.h"
#include "ui/WidgetParts.h"
#include "ui/shell/SettingActions.h"

namespace {

using Varkel::WindowID;

// Serves Refs to plain objects. The template below is for widgets, which have to go through
// gameObject() and so switch their whole object and not just the widget. Both ignore a null Ref,
// so callers need no check.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <typename T>
void SetActive(const engine::Ref<T>& widget, bool active) {
  if (widget) widget->gameObject().SetActive(active);
}

}  // namespace

// The value is a fraction: 0.25 becomes 25 and is shown as "25%".
std::string DataViewItem::EquipPercentText(float equipValue) {
  return engine::NumberFormat::General7(equipValue * 100.0f) + "%";
}

void DataViewItem::OnItemStart() {
  // The name map is needed only during this call; the parts found are kept in the members.
  const ObjectNameMap objects = GameUIUtils::GetAllObjects(gameObject());
  namespace N = widgets;
  _UserNameLabel = N::Part<engine::Label>(objects, "UserNameLabel");
  _UserLevelLabel = N::Part<engine::Label>(objects, "UserLevelLabel");
  _VipIcon = N::Find(objects, "VipIcon");
  _DefaultActorIcon = N::Find(objects, "DefaultActorIcon");
  _CustomActorIcon = N::Part<engine::TextureWidget>(objects, "CustomActorIcon");
  _ActorBtn = N::Find(objects, "ActorBtn");
  _ChangeNameBtn = N::Find(objects, "ChangeNameBtn");
  _ExpNumLabel = N::Part<engine::Label>(objects, "ExpNumLabel");
  _LevelMaxLabel = N::Part<engine::Label>(objects, "LevelMaxLabel");
  _EXP = N::Part<engine::ProgressBar>(objects, "EXP");
  // The bar and its foreground are separate objects in the template, so they are joined here,
  // before UpdateView sets the bar's value.
  if (_EXP) {
    if (auto* foreground = N::Part<engine::Widget>(objects, "EXPForeground").Get()) _EXP->SetForeground(foreground);
  }
  _EarningsPerSecLabel = N::Part<engine::Label>(objects, "EarningsPerSecLabel");
  _EarningsTotalLabel = N::Part<engine::Label>(objects, "EarningsTotalLabel");
  _PlaneEquipSprite = N::Part<engine::Sprite>(objects, "PlaneEquipSprite");
  _PlaneEquipLabel = N::Part<engine::Label>(objects, "PlaneEquipLabel");
  _PlaneEquipBtn = N::Find(objects, "PlaneEquipBtn");
  _TrackEquipBtn = N::Find(objects, "TrackEquipBtn");
  _TrackEquipSprite = N::Part<engine::Sprite>(objects, "TrackEquipSprite");
  _PlaneEquipDesLabel = N::Part<engine::Label>(objects, "PlaneEquipDesLabel");
  _TrackEquipDesLabel = N::Part<engine::Label>(objects, "TrackEquipDesLabel");
  _TrackEquipLevel = N::Part<engine::Label>(objects, "TrackEquipLevel");
  _CardEquipLevel = N::Part<engine::Label>(objects, "CardEquipLevel");
  _PlusTrack = N::Find(objects, "PlusTrack");
  _PlusCard = N::Find(objects, "PlusCard");
  _Equip = N::Find(objects, "Equip");
  _Card = N::Find(objects, "Card");

  N::OnTap(_ActorBtn.Get(), *this, &DataViewItem::OnClickAvator);
  N::OnTap(_ChangeNameBtn.Get(), *this, &DataViewItem::OnClickChangeNameBtn);
  N::OnTap(_PlaneEquipBtn.Get(), *this, &DataViewItem::OpenShopView);
  N::OnTap(_TrackEquipBtn.Get(), *this, &DataViewItem::OpenShopView);

  // Equip and Card are alternatives: exactly one of the two is switched on, depending on the quest
  // and upgrade version in use.
  const bool newUpgrades = GameStateManager::Instance().UseNewQuestAndUpgradeVersion();
  SetActive(_Equip, !newUpgrades);
  SetActive(_Card, newUpgrades);

  UpdateView();
  UpdateMoneyLabel();
  UpdateEquipmentIcon();
  UpdateVipIconView();
}

// Keep this list in step with the switch in HandleNoti: an id listed without a case there has no
// effect, and a case without an id here is not subscribed by this list. The ids are appended, so a
// second call would enter them twice.
std::vector<std::uint32_t>& DataViewItem::AddNotify() {
  for (std::uint32_t id : {NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS, NotifyConst::CMD_FACEBOOK_LOG_OUT,
                           NotifyConst::CMD_FACEBOOK_HEAD_SHOW, NotifyConst::CMD_BUY_EQUIPMENT,
                           NotifyConst::CMD_CHNAGE_USER_NAME}) {
    notifyList.push_back(id);
  }
  return notifyList;
}

void DataViewItem::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS:
    case NotifyConst::CMD_FACEBOOK_LOG_OUT:
      // Login and logout can change both name and picture, so the whole view is redrawn, including
      // the cached picture.
      UpdateView();
      break;
    case NotifyConst::CMD_FACEBOOK_HEAD_SHOW:
      // Pictures can arrive for other players too; a notification that does not hold the player's
      // own leaves the avatar as it is.
      if (auto picture = SettingActions::OwnPictureIn(notification)) {
        SettingActions::ShowAvatar(_DefaultActorIcon.Get(), _CustomActorIcon.Get(), std::move(picture));
      }
      break;
    case NotifyConst::CMD_BUY_EQUIPMENT:
      UpdateEquipmentIcon();
      break;
    case NotifyConst::CMD_CHNAGE_USER_NAME:
      if (_UserNameLabel) _UserNameLabel->SetText(CommonDataManager::Instance().UserName());
      break;
    default:
      break;
  }
}

// Can be called repeatedly. Without an ExpManager the level and experience parts keep their last
// state, while name and avatar are still refreshed.
void DataViewItem::UpdateView() {
  const ExpManager* exp = InstanceManager::Instance().ExpManager();
  if (_UserLevelLabel && exp) _UserLevelLabel->SetText(std::to_string(exp->UserLevel()));
  if (engine::Label* name = _UserNameLabel.Get()) {
    // The font is set before the text, because a user name may need the glyphs of the current
    // language.
    LanguageStrUtil::SetLanguageFont(*name);
    name->SetText(CommonDataManager::Instance().UserName());
  }
  if (exp) {
    if (_ExpNumLabel) {
      _ExpNumLabel->SetText(std::to_string(exp->CurrentUserExp()) + "/" + std::to_string(exp->LevelUpUserExp()));
    }
    // Guards the division: with a requirement of 0 the bar keeps its value. The casts preserve the
    // fraction, so 30 of 120 gives 0.25 where whole-number division would give 0.
    if (_EXP && exp->LevelUpUserExp() > 0) {
      _EXP->SetValue(static_cast<float>(exp->CurrentUserExp()) / static_cast<float>(exp->LevelUpUserExp()));
    }
    // At the highest level there is no next step to count towards, so both the number and the bar
    // are hidden.
    SetActive(_ExpNumLabel, !exp->IsUserLevelMax());
    SetActive(_EXP, !exp->IsUserLevelMax());
  }
  SetActive(_LevelMaxLabel, false);
  SettingActions::ShowAvatar(_DefaultActorIcon.Get(), _CustomActorIcon.Get(), SettingActions::CachedPicture());
}

// The texts are filled first and the colours set afterwards, each label on its own, so a template
// may carry only one of them.
void DataViewItem::UpdateMoneyLabel() {
  SettingActions::ShowEarnings(_EarningsPerSecLabel.Get(), _EarningsTotalLabel.Get());
  if (_EarningsPerSecLabel) FunctionColorUtil::SetSettingInfoColor(*_EarningsPerSecLabel);
  if (_EarningsTotalLabel) FunctionColorUtil::SetSettingInfoColor(*_EarningsTotalLabel);
}

void DataViewItem::UpdateVipIconView() { SetActive(_VipIcon, PurchaseDataManager::Instance().IsVip()); }

// Card and track are independent. When one is not owned, its half of the panel stays as it was,
// with the plus mark untouched.
void DataViewItem::UpdateEquipmentIcon() {
  const EquipmentManager* equipment = InstanceManager::Instance().EquipmentManager();
  if (equipment == nullptr) return;
  if (auto card = equipment->CurOwnedCardModel()) ShowCard(card.get());
  if (auto track = equipment->CurOwnedTrackModel()) ShowTrack(track.get());
}

// The card must not be null; UpdateEquipmentIcon calls this only for an owned one and keeps it
// alive during the call. Level 3 gives the sprite "card_3" and the text "Lv.3", so the atlas needs
// a sprite for each level. The same percentage goes to both labels.
void DataViewItem::ShowCard(const EquipmentModel* card) {
  const std::string level = std::to_string(card->EquipLevel);
  const std::string percent = EquipPercentText(card->EquipValue);
  SetActive(_PlusCard, false);
  if (_PlaneEquipSprite) _PlaneEquipSprite->SetSpriteName("card_" + level);
  if (_PlaneEquipLabel) LanguageStrUtil::SetText(*_PlaneEquipLabel, percent);
  if (_PlaneEquipDesLabel) LanguageStrUtil::SetText(*_PlaneEquipDesLabel, percent);
  if (_CardEquipLevel) _CardEquipLevel->SetText("Lv." + level);
  SetActive(_PlaneEquipSprite, true);
  SetActive(_PlaneEquipDesLabel, true);
}

// Works like ShowCard with "track_" sprites, and has the same need for a non-null model, but shows
// the percentage in one label only.
void DataViewItem::ShowTrack(const EquipmentModel* track) {
  const std::string level = std::to_string(track->EquipLevel);
  SetActive(_PlusTrack, false);
  if (_TrackEquipSprite) _TrackEquipSprite->SetSpriteName("track_" + level);
  if (_TrackEquipLevel) _TrackEquipLevel->SetText("Lv." + level);
  if (_TrackEquipDesLabel) LanguageStrUtil::SetText(*_TrackEquipDesLabel, EquipPercentText(track->EquipValue));
  SetActive(_TrackEquipSprite, true);
  SetActive(_TrackEquipDesLabel, true);
}

void DataViewItem::OnClickChangeNameBtn() { GameUIUtils::OnShowWindow(WindowID::WindowID_NameSettingView); }

// Serves both equipment buttons, so the tab depends on the player's highest plane level and not on
// the button tapped. Below EQUIPMENT_TAB_PLANE_LEVEL the shop opens on planes, from that level on
// it opens on equipment. Without a UserDataManager the level counts as 1.
void DataViewItem::OpenShopView() {
  const UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  const int maxPlaneLevel = planes ? planes->MaxPlaneLevel() : 1;
  // The settings window that holds this panel is asked to close before the shop is requested.
  GameUIUtils::OnCloseWindow(WindowID::WindowID_MainSettingView);
  GameUIUtils::OnShowWindow(WindowID::WindowID_PlaneShopView,
                            std::make_shared<ShopWindowContextData>(maxPlaneLevel < EQUIPMENT_TAB_PLANE_LEVEL
                                                                        ? CurrentChoosenBar::Plane
                                                                        : CurrentChoosenBar::Equipment));
}

// The tap count lives in this item and is handed over with each tap.
void DataViewItem::OnClickAvator() { SettingActions::CountAvatarTap(clickAvatorTimes); }
