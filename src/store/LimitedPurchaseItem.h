#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/BasePurchaseItem.h"

// A limited offer: diamonds (0 for none) and props, shown with its discount
// and the former price struck out; `startTime` (UTC seconds in decimal)
// starts its show cycle.
class LimitedPurchaseItem : public BasePurchaseItem {
 public:
  // prop_type 1 is a time warp of prop_time hours of earnings, the only
  // kind that is paid.
  struct prop {
    std::int32_t prop_type = 0;
    std::int32_t prop_time = 0;
  };
  static constexpr std::int32_t TIME_WARP = 1;

  std::int32_t off = 0;
  std::int32_t diamond = 0;
  std::vector<prop> props;
  std::string startTime;
  std::string show_price;

  void FromJson(const engine::Json& row) override;
  engine::Json ToJson() const override;
  std::shared_ptr<BasePurchaseItem> Clone() const override { return std::make_shared<LimitedPurchaseItem>(*this); }
};
