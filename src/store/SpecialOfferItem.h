#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "store/LimitedPurchaseItem.h"
#include "ui/ItemViewBase.h"

namespace UI::View::DIamondShopView {

// The limited-offer panel at the top of the diamond shop: the ladder's row
// with its discount, old and new price, diamonds, time-warp days and the
// time left in the show, refreshed every frame. When the show is over it
// sends CMD_CLOSE_SPECIAL_OFFER_ITEM (false) and the window hides it. The
// window decides whether it shows; a panel shown again after it was hidden
// takes the ladder's row afresh.
//
// Objects by name: "_buyButton", "_ItemBtn", "_timeWarp", "_endsInText",
// "_FrequencyLabel", "_GetLabel", "_GetTexture", "_rewardCount", "_newPrice",
// "_oldPrice", "_percentOff".
class SpecialOfferItem : public ItemViewBase {
 public:
  static constexpr const char* GET_TEXTURE = "diamond_btn";

  std::int32_t OFFER_CONTINUOUS_TIME_SEC = 86400;
  std::int32_t OFFER_WAIT_TIME_SEC = 43200;

  void DebugSetting();
  void InitView();
  // The ladder's row; marks the offer as on show.
  std::shared_ptr<LimitedPurchaseItem> GetCurShowPurchaseItem();
  // Seconds left in the current show; 0 (and the panel told to close) once
  // it is over or the offer was bought within a show's length.
  std::int64_t GetRealInterval();
  void OnClickBuyBtn();

  const std::shared_ptr<LimitedPurchaseItem>& ShownRow() const { return limitedPurchaseItem; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  void OnEnable() override;
  void Update() override;

 private:
  engine::GameObject* Object(const char* name);
  void SetLabel(const char* name, const std::string& text);
  void ApplySceneColours();

  std::shared_ptr<LimitedPurchaseItem> limitedPurchaseItem;
  std::vector<std::shared_ptr<LimitedPurchaseItem>> limitedPurchaseItems;
  bool started = false;
};

}  // namespace UI::View::DIamondShopView
