/*
 * Shows the no-ads offer and turns a tap into a purchase request. InitWindow connects the buttons
 * and fills in the price; ClickConfirm passes the product id to PurchaseDataManager and closes the
 * window without waiting for the store's answer.
 */
#include "store/RemoveAdsView.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "store/PurchaseDataManager.h"
#include "store/UnadvertisedPurchaseItem.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

void RemoveAdsView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  EventLogger::LogEventByScene("show_no_ads", "action", "show");
  widgets::OnTap(GetObject("_CloseBtn"), *this, &RemoveAdsView::CloseView);
  // Both buttons share one handler, so a tap on either starts the purchase.
  widgets::OnTap(GetObject("_ConfirmBtn"), *this, &RemoveAdsView::ClickConfirm);
  widgets::OnTap(GetObject("_BuyButton"), *this, &RemoveAdsView::ClickConfirm);
  if (auto product = PurchaseDataManager::Instance().UnadvertisedPurchaseItem()) {
    // A layout without this label is accepted, and the offer then opens without setting a price.
    if (auto* price = widgets::Part<engine::Label>(allObjects, "_DollarLabel").Get()) {
      LanguageStrUtil::SetCurrencyText(*price, product->price);
    }
  }
  if (auto* background = widgets::Part<engine::Sprite>(allObjects, "_BgSpr").Get()) {
    ResourcePool::Instance().SetAtlas(*background);
  }
  QoBehaviorEventHelper::TrackRemoveAds("show_remove_ads");
}

void RemoveAdsView::CloseView() {
  SoundManager::Instance().PlayBackClip();
  EventLogger::LogEventByScene("click_no_ads", "action", "close");
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_RemoveAdsView);
}

void RemoveAdsView::ClickConfirm() {
  SoundManager::Instance().PlayButtonClip();
  // Fetched again at the tap instead of being kept from InitWindow, so the id requested is the
  // current one.
  const auto product = PurchaseDataManager::Instance().UnadvertisedPurchaseItem();
  if (product) PurchaseDataManager::Instance().OnPurchaseClicked(product->product_id);
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_RemoveAdsView);
  // The click events count purchase requests, so none is logged without a product.
  if (!product) return;
  EventLogger::LogEventByScene("click_no_ads", "action", "click");
  QoBehaviorEventHelper::TrackRemoveAds("click_remove_ads");
}
