/*
 * Searches the placement list in order up to the first match; an empty list gives false.
 */
#include "online/RemoteDataManager.h"

#include <algorithm>

bool RemoteDataManager::IsInHighEcpmList(const std::string& placementId) const {
  return std::ranges::any_of(HighEcpmIdList, [&](const HighEcpmIdModel& entry) { return entry.id == placementId; });
}
