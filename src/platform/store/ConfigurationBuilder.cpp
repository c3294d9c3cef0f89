/*
 * Keeps the registered product list free of duplicate ids: adding a known id changes its type and
 * keeps its position.
 */
#include "platform/store/ConfigurationBuilder.h"

#include <algorithm>

namespace platform {

void ConfigurationBuilder::AddProduct(const std::string& id, ProductType type) {
  auto same = std::find_if(products_.begin(), products_.end(), [&](const ProductDefinition& p) { return p.id == id; });
  if (same != products_.end()) {
    same->type = type;
  } else {
    products_.push_back({id, type});
  }
}

}  // namespace platform
