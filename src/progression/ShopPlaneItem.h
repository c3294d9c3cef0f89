#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/AdResult.h"
#include "board/BoughtPlaneModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "progression/PlaneShopItemController.h"
#include "ui/ItemViewBase.h"


// One row of the plane shop's list: a plane level with its picture, name,
// earnings and bars, and a button that buys it with coins, with diamonds (a
// level up to two above the coin-buyable ones), or free for a video when the
// free-plane offer names it. A row of a level that cannot be bought shows the
// plane that unlocks it; a level never reached shows its silhouette. Rows are
// recycled by the list: every redraw sets the button's tap anew.
class ShopPlaneItem : public ItemViewBase {
 public:
  static constexpr const char* PLANE_SPRITE_NAME = "plane";
  static constexpr int NEW_PLANE_SHOW_LEVEL = 4;
  static constexpr int INVAILID_FREE_PLANE = -1;
  static constexpr const char* NO_APRON_TOAST = "No More Parking Apron";
  static constexpr const char* NO_VIDEO_TOAST = "No Video, Please Try Later";

  // Binds the row to row `rowIndex` of the plane level table and redraws it.
  void InitView(int rowIndex);
  void UpdateItemState();

  int PlaneLevel() const { return planeLevel; }
  const std::shared_ptr<BoughtPlaneModel>& CurrentPlaneModel() const { return currentPlaneModel; }

  // A free-plane video still unanswered when the shop opens again gives its
  // cell back and ends (a video that never started answers nothing).
  static void ReleasePendingFreePlane();
  static bool IsFreePlanePending();

  // The discount badge's text: value x 100 in single precision with up to 7
  // significant digits, then "%" (0.05 reads "5%").
  static std::string DiscountText(float discount);

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  enum class Tap { None, Coins, Diamonds };

  void Bind();
  void UpdateView();
  void UpdatePlaneState();
  void UpdatePlaneInfoSlider();
  bool NewPlaneTipConditions() const;
  void ShowNewPlaneTip();
  void HideNewPlaneTip();
  bool IsShowFreeButton() const;
  void ShowFreeButton();
  void HideFreeButton();
  void UpdateButtonState();
  void UpdateMoneyBtnView();
  void UpdateMoneyBtnState();
  void UpdateDiamondBtnView();
  void UpdateDiamondBtnState();
  void UpdateLockBtnView();
  void UpdateLockBtnLast();
  void UpdateInivalidBtnView();
  void SetButton(Tap tap, bool pressScale, float alpha);
  void SetName(const std::string& name);
  std::string PlaneName() const;
  int DiamondPrice() const;
  int PlaneInfoCount() const;
  static bool IsPositionEnough();

  void BuyPlane();
  void BuyPlaneByDiamond();
  void OnClickFreePlane();

  int planeLevel = 0;
  std::shared_ptr<BoughtPlaneModel> currentPlaneModel;
  std::shared_ptr<PlaneShopItemController> controller;
  bool bound = false;

  engine::Ref<engine::Sprite> _PlanePic;
  engine::Ref<engine::GameObject> _LockPlaneLabel;
  engine::Ref<engine::Label> _NameLabel;
  engine::Ref<engine::Label> _EarningsNumber;
  engine::Ref<engine::ProgressBar> _SpeedSlider;
  engine::Ref<engine::ProgressBar> _EarningSlider;
  engine::Ref<engine::Sprite> _SpeedSprite;
  engine::Ref<engine::Sprite> _EarningSprite;
  engine::Ref<engine::Button> _BuyButton;
  engine::Ref<engine::Sprite> _ButtonSprite;
  engine::Ref<engine::GameObject> _BuyButtonContent;
  engine::Ref<engine::Label> _MoneyLabel;
  engine::Ref<engine::Sprite> _CoinAdIcon;
  engine::Ref<engine::Sprite> _LevelBg;
  engine::Ref<engine::Label> _UnlockPlaneLevel;
  engine::Ref<engine::Label> _NeededPlaneNum;
  engine::Ref<engine::GameObject> _VipCount;
  engine::Ref<engine::Label> _CountLabel;
  engine::Ref<engine::GameObject> _FreeContent;
  engine::Ref<engine::GameObject> _FreeContentNormalLabel;
  engine::Ref<engine::GameObject> _FreeContentLegalLabel;
  engine::Ref<engine::GameObject> _NewPlaneLogo;
};
