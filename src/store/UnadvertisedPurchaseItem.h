#pragma once

#include "store/BasePurchaseItem.h"

// The no-ads product.
struct UnadvertisedPurchaseItem : BasePurchaseItem {};
