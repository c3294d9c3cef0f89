#include "progression/EquipmentManager.h"

#include "foundation/save/NativeDataManager.h"

float EquipmentManager::CurOwnedCardEquipDiscount() const {
  const auto owned = CurOwnedCardModel();
  return owned ? owned->EquipValue : 0.0f;
}

float EquipmentManager::CurOwnedTrackEquipMulti() const {
  const auto owned = CurOwnedTrackModel();
  return owned ? owned->EquipValue : 0.0f;
}

std::int32_t EquipmentManager::CurCanBuyTrackEquipLevel() const {
  return NativeDataManager::Instance().CurCanBuyTrackEquipLevel();
}
