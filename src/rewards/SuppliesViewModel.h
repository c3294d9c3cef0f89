#pragma once

#include <string>
#include <utility>

#include "ui/BaseWindowContextData.h"

// The opening record of the supplies window: whether it opens on its card
// upgrade page, and where it was opened from (for its analytics).
class SuppliesViewModel : public BaseWindowContextData {
 public:
  SuppliesViewModel(bool isUpgrade, std::string inType) : IsUpgrade(isUpgrade), InType(std::move(inType)) {}

  bool IsUpgrade;
  std::string InType;
};
