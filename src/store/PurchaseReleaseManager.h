#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/Product.h"
#include "store/IPurchaseManager.h"
#include "store/MemberShipPurchaseItem.h"
#include "store/OrvoPurchaseResult.h"

// The game's product manager: turns the saved purchase configuration
// ("iap_config") into the catalogue, registers it with the store wrapper,
// picks the VIP subscription this player is offered, and handles every store
// result: records and grants consumable and no-ads purchases, starts or ends
// the membership from the store's subscription state.
class PurchaseReleaseManager : public IPurchaseManager {
 public:
  static constexpr const char* SUBSCRIPTION_PRODUCT = "subscription_product";
  static constexpr const char* CONSUMABLE_PRODUCT = "consumable_product";
  static constexpr const char* LIMITED_OFFER = "limited_offer_list";
  static constexpr const char* UNADVERTISEDTISED_PRODUCT = "unadvertised_product";
  static constexpr const char* SUPER_VIP_PRODUCT = "com.tarrow.sub.7.99";
  static constexpr const char* SUPER_VIP_PRICE = "$7.99";
  static constexpr const char* OLD_RULE_PRICE = "$4.99";
  // iOS players who installed before this version get one restore.
  static constexpr const char* RESTORE_BEFORE_VERSION = "1.32";

  std::string VIPSubscriptionID() const override;
  std::shared_ptr<BasePurchaseItem> VIPSubscription() const override { return curMemberShipPurchaseItem; }
  std::vector<std::shared_ptr<DiamondPurchaseItem>> DiamondPurchaseItems() const override {
    return diamondPurchaseItems;
  }
  std::shared_ptr<::UnadvertisedPurchaseItem> UnadvertisedPurchaseItem() const override {
    return unadvertisedPurchaseItem;
  }
  std::vector<std::shared_ptr<LimitedPurchaseItem>> LimitedPurchaseItems() const override {
    return limitedPurchaseItems;
  }
  void Init() override;
  void OnPurchaseClicked(const std::string& productId) override;

  // A text that is no JSON object is logged and leaves the catalogue empty;
  // a row that does not read is logged and the parse stops there.
  void ParseIapConfig(const std::string& text);
  std::map<std::string, platform::ProductType> InitIapUnits() const;
  std::map<std::string, std::shared_ptr<BasePurchaseItem>> GetPurchaseItemDic() const;
  void InitIAPCallback(bool isSuccess);
  // Complete once the purchase is granted and on disk; Pending to have the
  // store deliver it again at the next start.
  platform::PurchaseProcessingResult PurchaseCallBack(OrvoPurchase::OrvoPurchaseResult result,
                                                      const std::shared_ptr<platform::Product>& product);
  platform::PurchaseProcessingResult HandlePurchaseSuccess(const std::shared_ptr<platform::Product>& product);
  bool IsSubscriptionActive() const;
  void TryRestore();
  void CheckSuperVIP(const std::shared_ptr<platform::Product>& product);
  double GetProductPrice(const std::string& productId) const;

  const std::vector<std::shared_ptr<MemberShipPurchaseItem>>& SubPurchaseItems() const { return subPurchaseItems; }

 private:
  std::vector<std::shared_ptr<MemberShipPurchaseItem>> subPurchaseItems;
  std::vector<std::shared_ptr<DiamondPurchaseItem>> diamondPurchaseItems;
  std::shared_ptr<::UnadvertisedPurchaseItem> unadvertisedPurchaseItem;
  std::vector<std::shared_ptr<LimitedPurchaseItem>> limitedPurchaseItems;
  std::shared_ptr<MemberShipPurchaseItem> curMemberShipPurchaseItem;
};
