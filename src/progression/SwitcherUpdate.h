#pragma once

#include <functional>

#include "progression/ShopWindowContextData.h"

// The plane shop's tab bar reports the tab it shows through this callback.
struct SwitcherUpdate {
  using OnSwitchBarUpdate = std::function<void(CurrentChoosenBar)>;
};
