#pragma once

#include <cstdint>
#include <vector>

#include "ui/NotificationDelegate.h"

namespace Varkel {

// One registration (or removal) of the same listener per id of a window's or
// item's id list, in list order.
void RegisterNotifyList(const std::vector<std::uint32_t>& ids, const NotificationDelegate& listener);
void RemoveNotifyList(const std::vector<std::uint32_t>& ids, const NotificationDelegate& listener);

}  // namespace Varkel
