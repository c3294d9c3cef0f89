#pragma once

#include <memory>
#include <vector>

#include "store/LimitedPurchaseItem.h"
#include "ui/WindowBase.h"

namespace UI::View::DIamondShopView {

// The lady-user offers (WindowID_LadyUserIAPView): three fixed limited
// offers and the no-ads product, each with a buy button and a tappable
// picture. A purchase is granted when the purchase configuration sells that
// product id.
class LadyUserIAPView : public WindowBase {
 public:
  static constexpr const char* OFFER_1 = "com.tarrowapp.x83kd2.limitedoffer.3.99";
  static constexpr const char* OFFER_2 = "com.tarrowapp.x83kd2.limitedoffer7.99";
  static constexpr const char* OFFER_3 = "com.tarrowapp.x83kd2.limitedoffer19.99";
  static constexpr const char* REMOVE_ADS = "com.tarrowapp.x83kd2.noads";

  void InitView();
  void OnClickBuyOffer1Btn();
  void OnClickBuyOffer2Btn();
  void OnClickBuyOffer3Btn();
  void OnClickRemoveAds();
  void OnClickBackWards();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  static void Buy(const char* productId);

  std::vector<std::shared_ptr<LimitedPurchaseItem>> limitedPurchaseItems;
};

}  // namespace UI::View::DIamondShopView
