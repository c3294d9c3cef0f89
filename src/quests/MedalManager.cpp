/*
 * Keeps the medal count in the native save data, with an addition done as read, sum, check and
 * write.
 */
#include "quests/MedalManager.h"

#include "foundation/save/NativeDataManager.h"

std::int32_t MedalManager::MedalCount() const { return NativeDataManager::Instance().MedalCount(); }

void MedalManager::SetMedalCount(std::int32_t count) { NativeDataManager::Instance().SetMedalCount(count); }

void MedalManager::AddMedals(std::int32_t number) {
  const std::int64_t sum = static_cast<std::int64_t>(MedalCount()) + number;
  // With 5 medals, adding -5 stores 0, while -6 returns here.
  if (sum < 0) return;
  SetMedalCount(static_cast<std::int32_t>(sum));
}

bool MedalManager::IsLEqual(std::int32_t number) const { return MedalCount() >= number; }
