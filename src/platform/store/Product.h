#pragma once

#include <string>

#include "platform/store/StoreEnums.h"

namespace platform {

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

// What the store tells of a product in the player's market.
struct ProductMetadata {
  double localizedPrice = 0.0;
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string isoCurrencyCode;
};

// A product of the store. A delivered purchase carries its receipt (a JSON
// text) and its transaction id; a product the store does not list is not
// available to purchase.
struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  std::string receipt;
  std::string transactionID;

  bool hasReceipt() const { return !receipt.empty(); }
};

}  // namespace platform
