#pragma once

#include <string>
#include <vector>

#include "platform/store/Product.h"

namespace platform {

// What the game registers with the store before it starts: the products by
// id and kind (a later entry for an id replaces the earlier one) and the
// store's mode.
class ConfigurationBuilder {
 public:
  void AddProduct(const std::string& id, ProductType type);
  void SetMode(StoreMode mode) { mode_ = mode; }

  const std::vector<ProductDefinition>& Products() const { return products_; }
  StoreMode Mode() const { return mode_; }

 private:
  std::vector<ProductDefinition> products_;
  StoreMode mode_ = StoreMode::Production;
};

}  // namespace platform
