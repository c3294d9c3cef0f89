#pragma once

#include "foundation/Singleton.h"
#include "store/VIPBonusModel.h"

// The player's purchases and VIP membership. Until the store is wired in
// nothing can be bought: the VIP state is the saved flag, the VIP bonus the
// default one, and the store start, check-in and VIP log do nothing.
class PurchaseDataManager : public Singleton<PurchaseDataManager> {
 public:
  bool IsVip() const;
  const VIPBonusModel& VipBonusModel() const { return vipBonusModel; }

  // Announces a change of the VIP state (CMD_VIP_STATUS_CHANGE and
  // CMD_PROFIT_MULTIFY_CHANGED); an unchanged state announces nothing.
  void UpdateSubscribeView();
  void InitPurchase() {}
  void VIPCheckIn() {}
  void LogUserVIP() {}

 private:
  friend class foundation::BasicSingleton<PurchaseDataManager, foundation::GameSingletonFamily>;
  PurchaseDataManager();

  VIPBonusModel vipBonusModel;
  bool announcedVip = false;
};
