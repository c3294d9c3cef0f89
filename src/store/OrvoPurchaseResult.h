#pragma once

#include <cstdint>

namespace OrvoPurchase {

// What the store wrapper reports of a purchase request.
enum class OrvoPurchaseResult : std::int32_t { cancel = 0, success = 1, validPurchaseError = 2, restore = 3 };

}  // namespace OrvoPurchase
