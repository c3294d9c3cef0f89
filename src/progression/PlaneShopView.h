#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdResult.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/tables/EquipmentModel.h"
#include "progression/ShopWindowContextData.h"
#include "ui/WindowBase.h"


// The plane shop (window 2): the plane list and, on the older generation of
// upgrades, the equipment page behind a tab bar. Closing only hides it, so
// its pages keep their rows; a later opening shows the same window with its
// new tab. Leaving it offers the equipment bought in it, may show the shop's
// interstitial, and after one may offer the removal of ads.
class PlaneShopView : public WindowBase {
 public:
  // The list panel's clip and the list's place when the tab bar is gone.
  static constexpr float NEW_VERSION_CLIP_Y = -160.0f;
  static constexpr float NEW_VERSION_CLIP_WIDTH = 890.0f;
  static constexpr float NEW_VERSION_CLIP_HEIGHT = 1300.0f;
  static constexpr float NEW_VERSION_SCROLL_Y = 130.0f;

  ::CurrentChoosenBar CurrentChoosenBar() const { return currentChoosenBar; }
  bool IsBuyEquip() const { return isBuyEquip; }
  const std::vector<std::shared_ptr<const EquipmentModel>>& CurBuyModels() const { return curBuyModels; }

  void OnSwitcherUpdate(::CurrentChoosenBar tab);
  void CloseWindow();
  void HandleInterstitalAdResult(AdResult result, const std::string& name);

  // Today's interstitials and random-plane ads together, as the remove-ads offer counts them.
  static int AdsPlayedToday();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  void OnWindowHideShow(std::shared_ptr<BaseWindowContextData> contextData) override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void InitView();
  void UpdateTabs();

  ::CurrentChoosenBar currentChoosenBar = ::CurrentChoosenBar::None;
  bool isBuyEquip = false;
  std::vector<std::shared_ptr<const EquipmentModel>> curBuyModels;

  engine::Ref<engine::GameObject> _Backwards;
  engine::Ref<engine::GameObject> _VipIcon;
  engine::Ref<engine::GameObject> _PlaneShopPagging;
  engine::Ref<engine::GameObject> _EquipShopPagging;
  engine::Ref<engine::GameObject> swicherBar;
  engine::Ref<engine::ScrollView> _ScrollView;
  engine::Ref<engine::TextureWidget> _BGTex;
};
