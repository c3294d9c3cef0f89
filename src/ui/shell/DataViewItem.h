#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "ui/ItemViewBase.h"
#include "ui/ObjectNameMap.h"

struct EquipmentModel;

// The data tab of the career window: the player's name, avatar, VIP badge,
// user level and experience, the board's income per second and total
// earnings, and the owned plane card and track equipment (or, under the new
// upgrade rules, the card panel). The equipment buttons lead to the plane
// shop, the name button to the change-name window.
class DataViewItem : public ItemViewBase {
 public:
  // The shop tab an equipment button opens below this plane level.
  static constexpr int EQUIPMENT_TAB_PLANE_LEVEL = 10;

  void UpdateView();
  void UpdateMoneyLabel();
  void UpdateVipIconView();
  void UpdateEquipmentIcon();
  void OnClickChangeNameBtn();
  void OpenShopView();
  void OnClickAvator();

  int ClickAvatorTimes() const { return clickAvatorTimes; }
  // An equipment row's value as the tab shows it: 0.15 -> "15%".
  static std::string EquipPercentText(float equipValue);

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void ShowCard(const EquipmentModel* card);
  void ShowTrack(const EquipmentModel* track);

  engine::Ref<engine::Label> _UserNameLabel;
  engine::Ref<engine::Label> _UserLevelLabel;
  engine::Ref<engine::GameObject> _VipIcon;
  engine::Ref<engine::GameObject> _DefaultActorIcon;
  engine::Ref<engine::TextureWidget> _CustomActorIcon;
  engine::Ref<engine::GameObject> _ActorBtn;
  engine::Ref<engine::GameObject> _ChangeNameBtn;
  engine::Ref<engine::Label> _ExpNumLabel;
  engine::Ref<engine::Label> _LevelMaxLabel;
  engine::Ref<engine::ProgressBar> _EXP;
  engine::Ref<engine::Label> _EarningsPerSecLabel;
  engine::Ref<engine::Label> _EarningsTotalLabel;
  engine::Ref<engine::Sprite> _PlaneEquipSprite;
  engine::Ref<engine::Label> _PlaneEquipLabel;
  engine::Ref<engine::GameObject> _PlaneEquipBtn;
  engine::Ref<engine::GameObject> _TrackEquipBtn;
  engine::Ref<engine::Sprite> _TrackEquipSprite;
  engine::Ref<engine::Label> _PlaneEquipDesLabel;
  engine::Ref<engine::Label> _TrackEquipDesLabel;
  engine::Ref<engine::Label> _TrackEquipLevel;
  engine::Ref<engine::Label> _CardEquipLevel;
  engine::Ref<engine::GameObject> _PlusTrack;
  engine::Ref<engine::GameObject> _PlusCard;
  engine::Ref<engine::GameObject> _Equip;
  engine::Ref<engine::GameObject> _Card;
  int clickAvatorTimes = 0;
};
