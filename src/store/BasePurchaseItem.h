#pragma once

#include <string>

// One store product of the purchase configuration: its store id, its dollar
// price text (such as "$4.99") and its kind.
struct BasePurchaseItem {
  bool enable = false;
  std::string title;
  std::string product_id;
  std::string price;
  std::string product_type;
};
