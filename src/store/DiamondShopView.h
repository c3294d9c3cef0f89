#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdResult.h"
#include "ads/OrvoVideoAdType.h"
#include "store/DiamondPurchaseItem.h"
#include "store/DiamondShopController.h"
#include "ui/WindowBase.h"

// The diamond shop (WindowID_DiamondShopView): the diamond packs of the
// purchase configuration, the free diamonds for a video and, at the top, the
// limited offer while its show cycle says so. A diamond change refills it
// (the offer decided again, the pack rows kept); the offer's end or its
// purchase (CMD_CLOSE_SPECIAL_OFFER_ITEM) hides the offer and steps the
// ladder. Without packs it shows its warning instead.
class DiamondShopView : public WindowBase {
 public:
  static constexpr const char* ITEM_TEMPLATE = "Item/DiamondShopItem";
  // Local heights of the banner and the pack list (its top), with and
  // without the offer. Without it the packs take the offer's place under the
  // title and the banner follows them.
  static constexpr float BANNER_Y_WITH_OFFER = 112.0f;
  static constexpr float TABLE_Y_WITH_OFFER = 568.7f;
  static constexpr float BANNER_Y_WITHOUT_OFFER = 613.0f;
  static constexpr float TABLE_Y_WITHOUT_OFFER = 1070.0f;

  void InitData();
  void InitView();
  void HideSpecialItem(bool isBuyLimitOffer);
  void Updatelabel();
  void ClickFreeButton();
  void HandleAdResult(AdResult result, OrvoVideoAdType network, const std::string& name, const std::string& placementId);
  void ClickCloseButton();
  void CloseWindow();

  const std::vector<std::shared_ptr<DiamondPurchaseItem>>& Packs() const { return diamondPurchaseItems; }
  const std::optional<DiamondShopController>& Controller() const { return diamondShopController; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void WindowUpdate() override;

 private:
  void SetShown(const char* name, bool shown);
  void SetLocalY(const char* name, float y);
  void BuildPackList();

  std::vector<std::shared_ptr<DiamondPurchaseItem>> diamondPurchaseItems;
  std::optional<DiamondShopController> diamondShopController;
  bool layoutPending = false;
  // Set once the packs have their place for this showing: an offer that ends
  // (or a refill) while the shop is open leaves them where the player aims.
  bool packsPlaced = false;
};
