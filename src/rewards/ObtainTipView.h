#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/tables/EquipmentModel.h"
#include "progression/PropType.h"
#include "rewards/ObtainKind.h"
#include "rewards/ObtainModel.h"
#include "ui/WindowBase.h"

// The shared reward-obtained window (WindowID_ObtainTipViw, template
// "ObtainTipView", a queued pop-up): one reward's picture and count over a
// Claim button. Claim grants it and closes: stars, badges, waiting planes,
// cards and medals at once; coins and diamonds go on to the flying-coins and
// diamond-shower windows, which credit them as they land. Spin rewards and
// equipment were granted by their openers and are only shown; equipment
// shows the bought items one per claim, and after the last the picture flies
// to its corner before the window closes.
//
// Every reward it grants is paid from its pending-reward record (the id in
// the ObtainModel): the claim removes the record with the grant, or hands it
// on to the coin or diamond window; a window destroyed before its claim (a
// close-all, a scene switch) pays the record at once. A kind it does not
// know, or a record of the wrong type for its kind, shows the template as it
// is and the claim only closes.
//
// Objects by name: "MaskPanel" (a panel over the mask, faded in), "Title",
// "ObtainSpriteAnim" (the icon group) with "ObtainSprite" (carrying the
// fly-away TweenPosition), "EquipFrame", "EquipLabel", "PlaneDiscountLabel",
// "RewardDiamondLabel", "RewardMoneyLabel", "ClaimBtnAnim" with "ClaimBtn",
// "CommonEffect", "DiamondEffect".
class ObtainTipView : public WindowBase {
 public:
  static constexpr const char* ATLAS_PATH_EQUIP = "EquipmentAtlas";
  static constexpr const char* ATLAS_PATH_BADGE = "BadgeAtlas";
  static constexpr const char* ATLAS_PATH_OBTAIN = "ObtainAtlas";
  static constexpr const char* ATLAS_PATH_FREEBONUS = "FreeBonusAtlas";
  static constexpr const char* ATLAS_PATH_OPEN_BOX = "OpenBoxViewAtlas";
  static constexpr const char* REWARD_MONEY_KEY = "ObtainTipView/WindowAnima/Obtain/Sprite/Label/RewardMoneyLabel_";
  static constexpr const char* EQUIP_AIRLINE_KEY = "SplitStr/EquipShopItem/Bg/EquipmentInfo/Label_1";
  static constexpr const char* EQUIP_AIRPLANE_KEY = "SplitStr/EquipShopItem/Bg/EquipmentInfo/Label_2";

  static constexpr float EFFECT_DELAY = 0.45f;
  static constexpr float MASK_FADE_SECONDS = 0.15f;
  static constexpr float POP_SECONDS = 0.2f;

  void ClaimBtn();

  const std::string& ObtainKind() const { return shownKind; }
  int EquipsIndex() const { return equipsIndex; }
  PropType CardPropType() const { return cardPropType; }
  bool IsTopLeftCorner() const { return isTopLeftCorner; }
  // The Claim button takes taps (its collider is on).
  bool ClaimAccepted() const;

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;
  void ShowOpenWindowAnima() override;

 private:
  void BindWidgets();
  // Fills the view by kind; false when the record is not of the kind's type.
  bool Fill();
  void Show(const ObtainLook& look);
  void ShowIcon(const std::string& atlas, bool sceneAtlas, const std::string& sprite);
  void ShowLabel(engine::Label* label, const std::string& text);
  // Equipment is the one kind shown item by item, one per claim.
  bool ShowsEquipment() const;
  void ShowEquip();
  void ClaimReward();
  void FlyAwayAndClose();
  void OnFlyAwayFinished();
  void SetClaimCollider(bool enabled);
  void PopIn(engine::GameObject* target, std::function<void()> next);
  engine::Routine ShowEffect(engine::Ref<engine::GameObject> effect);

  engine::Ref<engine::Sprite> _ObtainSprite;
  engine::Ref<engine::GameObject> _ClaimBtn;
  engine::Ref<engine::GameObject> _MaskPanel;
  engine::Ref<engine::GameObject> _TitleTexture;
  engine::Ref<engine::Label> _PlaneDiscountLabel;
  engine::Ref<engine::Label> _EquipLabel;
  engine::Ref<engine::Label> _RewardDiamondLabel;
  engine::Ref<engine::Label> _RewardMoneyLabel;
  engine::Ref<engine::GameObject> _EquipFrame;
  engine::Ref<engine::GameObject> _ClaimBtnAnim;
  engine::Ref<engine::GameObject> _ObtainSpriteAnim;
  engine::Ref<engine::GameObject> _CommonEffect;
  engine::Ref<engine::GameObject> _DiamondEffect;

  std::shared_ptr<ObtainModel> _obtainModel;
  // The row of the kind shown; null when nothing is shown.
  const ::ObtainKind* kind = nullptr;
  // The kind shown: the model's key when known and its record of the right
  // type, else empty.
  std::string shownKind;
  PropType cardPropType = PropType::TrackProfitUp;
  bool isTopLeftCorner = false;
  std::vector<std::shared_ptr<const EquipmentModel>> equipModels;
  int equipsIndex = 0;
  // The claim has taken the reward (granted it or handed it on).
  bool claimed = false;
  bool flyingAway = false;
};
