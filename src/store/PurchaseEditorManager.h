#pragma once

#ifdef GAME_DEV_TOOLS

#include "store/IPurchaseManager.h"

// A product manager with fixed test products and no store: its start only
// announces the catalogue, and every purchase starts the membership. Every
// getter builds new rows. Developer builds only; nothing in the game makes it.
class PurchaseEditorManager : public IPurchaseManager {
 public:
  static constexpr const char* EDITOR_VIP_ID = "editor vip id";

  std::string VIPSubscriptionID() const override { return EDITOR_VIP_ID; }
  std::shared_ptr<BasePurchaseItem> VIPSubscription() const override;
  std::vector<std::shared_ptr<DiamondPurchaseItem>> DiamondPurchaseItems() const override;
  std::shared_ptr<::UnadvertisedPurchaseItem> UnadvertisedPurchaseItem() const override;
  std::vector<std::shared_ptr<LimitedPurchaseItem>> LimitedPurchaseItems() const override;
  void Init() override;
  void OnPurchaseClicked(const std::string& productId) override;
};

#endif
