// The grant of store purchases: members of the backend client class that
// use no network.
#include <any>
#include <stdexcept>
#include <vector>

#include "board/CalculateMoneyUtil.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "online/AppsFlyerLogger.h"
#include "online/Client.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/QoEventHelper.h"
#include "platform/store/Product.h"
#include "store/DiamondPurchaseItem.h"
#include "store/LimitedPurchaseItem.h"
#include "store/PurchaseDataManager.h"
#include "store/PurchaseRewardWindows.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace OrvoNetwork {
namespace {

// Parameters are moved on to the bus; most calls here send none.
void Notify(std::uint32_t id, std::vector<std::any> parameters = {}) {
  Varkel::NotificationController::Instance().SendNotification(id, std::move(parameters));
}

// Checks that the row's class fits its product_type before a branch pays or announces anything; a
// mismatch throws. The row must not be null, and the reference is good only while the caller holds
// the row.
template <typename Row>
const Row& KindOf(const std::shared_ptr<BasePurchaseItem>& row) {
  const auto* kind = dynamic_cast<const Row*>(row.get());
  if (!kind) throw std::runtime_error("the row of " + row->product_id + " is not of its product_type " + row->product_type);
  return *kind;
}

}  // namespace

// Takes the record off the list and marks its order before granting. RemoveIapRecord also
// completes the records still waiting, so with A and B pending, B's goods are granted inside A's
// call, before A's own. Tracking comes last and needs the product's metadata and receipt.
void Client::CompletePurchase(const std::shared_ptr<BasePurchaseItem>& row,
                              const std::shared_ptr<platform::Product>& product) {
  PurchaseDataManager::Instance().RemoveIapRecord(product, row);
  AddReward(row);
  QoEventHelper::TrackIAPEvent(product->metadata.localizedPrice, product->metadata.localizedTitle,
                               product->metadata.isoCurrencyCode, product->definition.id, product->receipt);
  AppsFlyerLogger::TrackIapEvent(row->price);
}

// Chooses the goods by product_type, compared with exact case. A Subscription row has no branch
// and gets no goods here.
void Client::AddReward(const std::shared_ptr<BasePurchaseItem>& row) {
  const std::string& type = row->product_type;
  if (type == PurchaseDataManager::MProductType::Diamond) {
    const auto& pack = KindOf<DiamondPurchaseItem>(row);
    Notify(NotifyConst::CMD_PURCHASE_DIAMOND_ITEM);
    QoBehaviorEventHelper::TrackBuyGemsSuccess(pack.product_id, pack.price);
    CurrencyManager::Instance().AddUserDiamond(pack.product_id, pack.diamond,
                                               AddDiamondReasonName(AddDiamondReason::buy_gems));
    GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_DiamondAnimaView);
    Notify(NotifyConst::CMD_PURCHSE_SUCCESS);
  } else if (type == PurchaseDataManager::MProductType::LimitedOffer) {
    const auto& offer = KindOf<LimitedPurchaseItem>(row);
    // Diamonds and props are paid separately: an offer with 100 diamonds and a TIME_WARP prop of
    // 24 shows both 100 diamonds and the coins of GetBoostMoney(24). An offer with 0 diamonds
    // skips the first window and its tracking.
    if (offer.diamond > 0) {
      QoBehaviorEventHelper::TrackBuyLimitedOfferSuccess(offer.product_id, offer.price);
      PurchaseRewardWindows::ShowDiamonds(offer.product_id, offer.diamond, AddDiamondReason::buy_limitoffer);
    }
    for (const LimitedPurchaseItem::prop& prop : offer.props) {
      // Other prop types and times of 0 or less pay nothing; each TIME_WARP prop that passes is
      // paid on its own.
      if (prop.prop_type == LimitedPurchaseItem::TIME_WARP && prop.prop_time > 0) {
        PurchaseRewardWindows::ShowCoins(CalculateMoneyUtil::GetBoostMoney(prop.prop_time));
      }
    }
    Notify(NotifyConst::CMD_PURCHSE_SUCCESS);
    Notify(NotifyConst::CMD_CLOSE_SPECIAL_OFFER_ITEM, {true});
    // Saved as text, in UTC seconds of the game's clock.
    NativeDataManager::Instance().SetLastBuyLimitedOfferTime(
        std::to_string(GameStateManager::Instance().CurrentUTCTimeSeconds()));
  } else if (type == PurchaseDataManager::MProductType::Unadvertise) {
    EventLogger::LogEventByScene("buy_no_ads", "action", "success");
    // Set before the notification, so that listeners asking NOAds get the new answer.
    CommonDataManager::Instance().SetNOAds(true);
    Notify(NotifyConst::CMD_PURCHASED_REMOVE_ADS);
    QoBehaviorEventHelper::TrackRemoveAds("success_buy_remove_ads");
  }
  // Sent for every product_type, also one that matched no branch.
  Notify(NotifyConst::CMD_PURCHSE_SUCCESS);
}

}  // namespace OrvoNetwork
