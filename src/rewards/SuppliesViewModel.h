#pragma once

#include <string>
#include <utility>

#include "ui/BaseWindowContextData.h"

// The opening record of the supplies window: whether it opens on its card
// upgrade page rather than its airdrop page, and where it was opened from
// (for its analytics; empty when nobody said).
class SuppliesViewModel : public BaseWindowContextData {
 public:
  SuppliesViewModel(bool isUpgrade, std::string inType) : isUpgrade(isUpgrade), inType(std::move(inType)) {}

  bool IsAirdrop() const { return !isUpgrade; }
  bool IsUpgrade() const { return isUpgrade; }
  const std::string& InType() const { return inType; }

 private:
  bool isUpgrade;
  std::string inType;
};
