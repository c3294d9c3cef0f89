/*
 * Decides from the clock and the saved purchase time whether a limited offer shows, and moves the
 * saved product id along the purchase list when a show ends. The cycle is computed anew from the
 * first row's start time on each call, while the ladder's place, the on-show flag and the last
 * show time live in the save. A new controller therefore carries on where the previous one
 * stopped.
 */
#include "store/DiamondShopController.h"

#include <algorithm>
#include <set>
#include <string>

#include "board/GameStateManager.h"
#include "foundation/debug/DebugManager.h"
#include "engine/core/Log.h"
#include "engine/text/NumberParse.h"
#include "foundation/save/NativeDataManager.h"
#include "store/PurchaseDataManager.h"

std::vector<std::shared_ptr<LimitedPurchaseItem>> DiamondShopController::Rows() {
  return PurchaseDataManager::Instance().LimitedPurchaseItems();
}

std::optional<std::int64_t> DiamondShopController::StartTimeOf(const LimitedPurchaseItem& row) {
  if (auto seconds = engine::NumberParse::Int64(row.startTime)) return *seconds;
  static std::set<std::string> reported;
  if (reported.insert(row.startTime).second) {
    engine::Log::Error("The limited offer " + row.product_id + " has the start time \"" + row.startTime +
                       "\", which is no whole number of seconds: it never shows");
  }
  return std::nullopt;
}

bool DiamondShopController::ShouldShowSpecialOfferItem() {
  if (GameStateManager::Instance().IsLimitedOfferClose) return false;
  const auto rows = Rows();
  const bool anyEnabled =
      std::any_of(rows.begin(), rows.end(), [](const std::shared_ptr<LimitedPurchaseItem>& row) { return row->enable; });
  // An empty list ends here too, which is what makes rows.front() below valid.
  if (!anyEnabled) return false;
  const std::optional<std::int64_t> start = StartTimeOf(*rows.front());
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  if (!start || now < *start) return false;
  const std::int64_t period = static_cast<std::int64_t>(OFFER_CONTINUOUS_TIME_SEC) + OFFER_WAIT_TIME_SEC;
  // With the default lengths the period is 129600 seconds: 200000 seconds after the start the
  // phase is 70400 and the offer shows, at 100000 it is past 86400 and hidden.
  const std::int64_t phase = (now - *start) % period;
  NativeDataManager& saved = NativeDataManager::Instance();
  const std::string bought = saved.LastBuyLimitedOfferTime();
  if (!bought.empty()) {
    // A text that does not parse counts as time 0, so on a real clock its hiding is long over and
    // it is cleared below.
    const std::int64_t boughtAt = engine::NumberParse::Int64(bought).value_or(0);
    if (now - boughtAt < OFFER_CONTINUOUS_TIME_SEC) return false;
    saved.SetLastBuyLimitedOfferTime("");
  }
  return phase <= OFFER_CONTINUOUS_TIME_SEC;
}

void DiamondShopController::HideSpecialItem(bool isBuyLimitOffer) {
  NativeDataManager& saved = NativeDataManager::Instance();
  if (!saved.IsShowLimitOffer()) return;
  // Cleared before the step, so a second call for the same show returns above and the ladder moves
  // only once.
  saved.SetIsShowLimitOffer(false);
  const auto rows = Rows();
  const std::string current = saved.NextShowLimitedOfferId();
  const auto found = std::find_if(rows.begin(), rows.end(), [&current](const std::shared_ptr<LimitedPurchaseItem>& row) {
    return row->product_id == current;
  });
  if (found == rows.end()) return;
  const auto m = static_cast<std::size_t>(found - rows.begin());
  // Starting from the current row keeps it in place at either end. With three rows, index 1 goes
  // to 2 after a purchase and to 0 otherwise.
  std::size_t next = m;
  if (isBuyLimitOffer) {
    if (m + 1 < rows.size()) next = m + 1;
  } else if (m > 0) {
    next = m - 1;
  }
  saved.SetNextShowLimitedOfferId(rows[next]->product_id);
}

void DiamondShopController::HideSpecialInReShow() {
  NativeDataManager& saved = NativeDataManager::Instance();
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  const std::string last = saved.LastShowLimitedOfferTime();
  if (!last.empty()) {
    // An unreadable time falls back to now, which gives an age of 0 and no step.
    const std::int64_t shownAt = engine::NumberParse::Int64(last).value_or(now);
    if (now - shownAt > OFFER_CONTINUOUS_TIME_SEC) HideSpecialItem(false);
  }
  saved.SetLastShowLimitedOfferTime(std::to_string(now));
}

void DiamondShopController::DebugSetting() {
  if (!DebugManager::Instance().IsLimitOfferDebug()) return;
  OFFER_CONTINUOUS_TIME_SEC = kDebugShowSeconds;
  OFFER_WAIT_TIME_SEC = kDebugWaitSeconds;
}
