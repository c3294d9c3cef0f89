#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/Singleton.h"
#include "online/RequestCallbacks.h"
#include "online/UserOperationOutputs.h"
#include "platform/store/Product.h"
#include "store/IPurchaseManager.h"
#include "store/IadRecordModel.h"
#include "store/VIPBonusModel.h"

// The one place the game asks about purchases: whether the player is a VIP
// or has removed the ads, the VIP bonus values in force and the products.
// It owns the product manager, the pending purchase records and the VIP state
// changes (start and end of the membership, the report to the backend, the
// daily check-in and its one-time log).
//
// Money is guarded on disk: the pending records, the no-ads and VIP flags
// are flushed at once, and the order ids of granted purchases are kept (the
// last kGrantedOrdersKept) so that a purchase the store delivers again is
// never granted twice. Main thread only.
class PurchaseDataManager : public Singleton<PurchaseDataManager> {
 public:
  // The key of the VIP block in the remote bonus configuration.
  static constexpr const char* VIP = "vip";
  static constexpr std::int32_t IS_NOT_VIP = 0;
  static constexpr std::int32_t IS_VIP = 1;
  static constexpr std::size_t kGrantedOrdersKept = 200;
  static constexpr float kMembershipEndDelaySeconds = 3.0f;
  static constexpr std::int32_t kCheckInDiamonds = 10;

  // The values of a product row's product_type.
  struct MProductType {
    static constexpr const char* Subscription = "Subscription";
    static constexpr const char* Diamond = "Diamond";
    static constexpr const char* LimitedOffer = "LimitedOffer";
    static constexpr const char* Unadvertise = "Unadvertise";
  };

  bool IsVip() const;
  // The player bought the removal of ads (the saved flag).
  bool NOAds() const;
  const VIPBonusModel& VipBonusModel() const { return *vipBonusModel; }
  bool VipPurchaseReady() const { return !VIPSubscriptionID().empty() && initialized; }
  bool Initialized() const { return initialized; }

  // The catalogue, from the product manager.
  std::string VIPSubscriptionID() const;
  std::shared_ptr<BasePurchaseItem> VIPSubscription() const;
  std::vector<std::shared_ptr<DiamondPurchaseItem>> DiamondPurchaseItems() const;
  std::vector<std::shared_ptr<LimitedPurchaseItem>> LimitedPurchaseItems() const;
  std::shared_ptr<::UnadvertisedPurchaseItem> UnadvertisedPurchaseItem() const;
  void OnPurchaseClicked(const std::string& productId);

  // Starts the store (once the sign-in attempt has ended). Records left
  // pending by an earlier run are completed first: the board and the window
  // manager exist by then.
  void InitPurchase();
  // The remote "new_vip_bonus" JSON text: a "vip" block replaces the bonus
  // values and announces them; anything that does not read is dropped.
  void ParseVipConfig(const std::string& text);
  void OnInitCompleted(bool isSuccess);
  void CheckDailyVIP();

  void OnSubscribeSuccess();
  void OnSubscribeCancel();
  void UpdateVIPState(std::int32_t level);
  void VIPCheckIn();
  void LogUserVIP();
  // Ends the membership 3 s after it is started on the main-thread queue.
  engine::Routine CancelMembership();

  // CMD_VIP_STATUS_CHANGE, CMD_PROFIT_MULTIFY_CHANGED, CMD_SPEED_MULTIFY_CHANGED.
  void UpdateSubscribeView();
  // CMD_DIAMOND_INITED, CMD_PROFIT_MULTIFY_CHANGED, CMD_SPEED_MULTIFY_CHANGED.
  void UpdateDiamondIAPView();

  // Pending purchase records.
  void AddIapRecord(const std::shared_ptr<platform::Product>& product, const std::shared_ptr<BasePurchaseItem>& row);
  // Removes the oldest record of the product's id, then completes the next
  // record; the removed record's order id is marked granted.
  void RemoveIapRecord(const std::shared_ptr<platform::Product>& product,
                       const std::shared_ptr<BasePurchaseItem>& row);
  void CheckIapRecord();
  const std::vector<IadRecordModel>& UnHandledProductList() const { return unHandledProductList; }

  bool IsOrderGranted(const std::string& orderId) const;

  // The product manager; tests and the editor shortcut put another in.
  IPurchaseManager& PurchaseManager() { return *purchaseManager; }
  void UsePurchaseManager(std::unique_ptr<IPurchaseManager> manager) { purchaseManager = std::move(manager); }
  void SetInitialized(bool value) { initialized = value; }
  // Tests: the app started again over the saved data: the records are read
  // again, the catalogue and the store start over at InitPurchase.
  void RestartForTesting();

 private:
  friend class foundation::BasicSingleton<PurchaseDataManager, foundation::GameSingletonFamily>;
  PurchaseDataManager();

  void LoadIapRecords();
  void SaveIapRecords();
  void MarkOrderGranted(const std::string& orderId);
  static void ForceFlush();

  std::shared_ptr<const ::VIPBonusModel> vipBonusModel;
  std::unique_ptr<IPurchaseManager> purchaseManager;
  std::vector<IadRecordModel> unHandledProductList;
  bool initialized = false;
  bool pendingRecordsChecked = false;
  OrvoNetwork::RequestSuccess<OrvoNetwork::CheckInOutput> checkInSuccess;
  OrvoNetwork::RequestFail checkInFail;
};
