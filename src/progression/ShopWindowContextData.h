#pragma once

#include <cstdint>

#include "ui/BaseWindowContextData.h"

// The tab of the plane shop.
enum class CurrentChoosenBar : std::int32_t { None = 0, Plane = 1, Equipment = 2 };

// The open record of the plane shop: the tab it opens on.
class ShopWindowContextData : public BaseWindowContextData {
 public:
  explicit ShopWindowContextData(::CurrentChoosenBar bar) : currentChoosenBar(bar) {}

  ::CurrentChoosenBar CurrentChoosenBar() const { return currentChoosenBar; }

 private:
  ::CurrentChoosenBar currentChoosenBar;
};
