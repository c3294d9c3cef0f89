#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "store/LimitedPurchaseItem.h"

// The show cycle and the ladder of the diamond shop's limited offers. An
// offer shows for OFFER_CONTINUOUS_TIME_SEC, then stays hidden for
// OFFER_WAIT_TIME_SEC, counted from the first row's start time; the row on
// show climbs one row after a purchase and drops one after an offer ran out
// unbought, and stays put at either end. A bought offer hides for a whole
// show from its purchase. "Now" is the server-corrected UTC clock; the
// ladder lives in the board's save.
//
// The window makes a fresh controller every time it fills itself.
class DiamondShopController {
 public:
  static constexpr std::int32_t kShowSeconds = 86400;
  static constexpr std::int32_t kWaitSeconds = 43200;
  // The short cycle of the limited-offer test switch.
  static constexpr std::int32_t kDebugShowSeconds = 30;
  static constexpr std::int32_t kDebugWaitSeconds = 15;

  std::int32_t OFFER_CONTINUOUS_TIME_SEC = kShowSeconds;
  std::int32_t OFFER_WAIT_TIME_SEC = kWaitSeconds;

  DiamondShopController() = default;
  DiamondShopController(std::int32_t showSeconds, std::int32_t waitSeconds)
      : OFFER_CONTINUOUS_TIME_SEC(showSeconds), OFFER_WAIT_TIME_SEC(waitSeconds) {}

  // Whether the window shows an offer now. Clears the saved purchase time
  // once its hiding is over.
  bool ShouldShowSpecialOfferItem();
  // The ladder step of the offer that was on show: up after a purchase,
  // down otherwise; at most once per show.
  void HideSpecialItem(bool isBuyLimitOffer);
  // The window opens with an offer to show: an earlier show that ended
  // while the window was closed steps the ladder down once.
  void HideSpecialInReShow();
  // The limited-offer test switch shortens the cycle.
  void DebugSetting();

  // A row's start time as whole UTC seconds; none for a text that is no
  // whole number (such a row never shows; logged once per text).
  static std::optional<std::int64_t> StartTimeOf(const LimitedPurchaseItem& row);

 private:
  static std::vector<std::shared_ptr<LimitedPurchaseItem>> Rows();
};
