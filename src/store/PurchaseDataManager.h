#pragma once

#include <optional>
#include <string>
#include <utility>

#include "foundation/Singleton.h"
#include "store/BasePurchaseItem.h"
#include "store/UnadvertisedPurchaseItem.h"
#include "store/VIPBonusModel.h"

// The player's purchases and VIP membership. Until the store is wired in
// nothing can be bought: the VIP state is the saved flag, the VIP bonus the
// default one, and the store start, check-in and VIP log do nothing.
class PurchaseDataManager : public Singleton<PurchaseDataManager> {
 public:
  // The key of the VIP block in the remote bonus configuration.
  static constexpr const char* VIP = "vip";

  bool IsVip() const;
  // The player bought the removal of ads (the saved flag).
  bool NOAds() const;
  const VIPBonusModel& VipBonusModel() const { return vipBonusModel; }

  // The VIP subscription offered and the no-ads product; none while the
  // purchase configuration has no such product (tests may set them).
  const BasePurchaseItem* VIPSubscription() const { return vipSubscription ? &*vipSubscription : nullptr; }
  const ::UnadvertisedPurchaseItem* UnadvertisedPurchaseItem() const {
    return unadvertisedPurchaseItem ? &*unadvertisedPurchaseItem : nullptr;
  }
  void SetProductsForTesting(std::optional<BasePurchaseItem> subscription,
                             std::optional<::UnadvertisedPurchaseItem> noAds) {
    vipSubscription = std::move(subscription);
    unadvertisedPurchaseItem = std::move(noAds);
  }

  // Announces a change of the VIP state (CMD_VIP_STATUS_CHANGE and
  // CMD_PROFIT_MULTIFY_CHANGED); an unchanged state announces nothing.
  void UpdateSubscribeView();
  void InitPurchase() {}
  void VIPCheckIn() {}
  void LogUserVIP() {}

  // Takes the remote "new_vip_bonus" JSON text: keeps its "vip" block, as
  // JSON text, for the VIP bonus values. A text that does not read is logged
  // and changes nothing.
  void ParseVipConfig(const std::string& text);
  const std::optional<std::string>& RemoteVipBlock() const { return remoteVipBlock; }

 private:
  friend class foundation::BasicSingleton<PurchaseDataManager, foundation::GameSingletonFamily>;
  PurchaseDataManager();

  VIPBonusModel vipBonusModel;
  bool announcedVip = false;
  std::optional<std::string> remoteVipBlock;
  std::optional<BasePurchaseItem> vipSubscription;
  std::optional<::UnadvertisedPurchaseItem> unadvertisedPurchaseItem;
};
