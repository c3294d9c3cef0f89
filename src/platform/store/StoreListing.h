#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace platform {

class StoreListingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the store sells in the player's market, read from its own file
// ("Platform/StoreListing"): the package it sells for, the currency and per
// product id the price (a decimal text such as "4.99") and the title.
struct StoreListing {
  static constexpr const char* kAsset = "Platform/StoreListing";

  struct Entry {
    double price = 0.0;
    std::string priceText;
    std::string title;
  };
  std::string store;
  std::string packageName;
  std::string currency;
  std::map<std::string, Entry> products;

  // Throws StoreListingError naming what is wrong.
  static StoreListing Parse(const std::string& text);
  static StoreListing Load();
  // "$4.99" for a price in USD, else "4.99 EUR".
  std::string PriceString(const Entry& entry) const;
};

}  // namespace platform
