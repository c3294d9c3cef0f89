/*
 * Connects the buttons of the offer window to four fixed product ids. Opening fetches the limited
 * rows and binds the buttons; each purchase tap then goes through Buy to the store, and the close
 * button only plays its sound and closes the window.
 */
#include "store/LadyUserIAPView.h"

#include "store/PurchaseDataManager.h"
#include "store/PurchaseLoading.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

namespace UI::View::DIamondShopView {

void LadyUserIAPView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  limitedPurchaseItems = PurchaseDataManager::Instance().LimitedPurchaseItems();
  InitView();
}

void LadyUserIAPView::InitView() {
  // Each offer has two tappable objects, its buy button and its picture, that share one handler. A
  // new button needs only a row here, as all handlers have the same signature.
  const struct {
    const char* name;
    void (LadyUserIAPView::*handler)();
  } buttons[] = {
      {"_Offer1BuyBtn", &LadyUserIAPView::OnClickBuyOffer1Btn}, {"_Offer1ItemBtn", &LadyUserIAPView::OnClickBuyOffer1Btn},
      {"_Offer2BuyBtn", &LadyUserIAPView::OnClickBuyOffer2Btn}, {"_Offer2ItemBtn", &LadyUserIAPView::OnClickBuyOffer2Btn},
      {"_Offer3BuyBtn", &LadyUserIAPView::OnClickBuyOffer3Btn}, {"_Offer3ItemBtn", &LadyUserIAPView::OnClickBuyOffer3Btn},
      {"_RemoveAdsBtn", &LadyUserIAPView::OnClickRemoveAds},    {"_CloseBtn", &LadyUserIAPView::OnClickBackWards},
  };
  for (const auto& button : buttons) widgets::OnTap(GetObject(button.name), *this, button.handler);
}

void LadyUserIAPView::Buy(const char* productId) {
  // The loading cover goes up before the request, so it is already there when the store begins.
  PurchaseLoading::Show();
  PurchaseDataManager::Instance().OnPurchaseClicked(productId);
}

void LadyUserIAPView::OnClickBuyOffer1Btn() { Buy(OFFER_1); }
void LadyUserIAPView::OnClickBuyOffer2Btn() { Buy(OFFER_2); }
void LadyUserIAPView::OnClickBuyOffer3Btn() { Buy(OFFER_3); }
void LadyUserIAPView::OnClickRemoveAds() { Buy(REMOVE_ADS); }

void LadyUserIAPView::OnClickBackWards() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_LadyUserIAPView);
}

}  // namespace UI::View::DIamondShopView
