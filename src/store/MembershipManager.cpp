#include "store/MembershipManager.h"

#include "board/GameStateManager.h"
#include "foundation/save/CommonDataManager.h"
#include "store/PurchaseDataManager.h"

bool MembershipManager::ShowMemberEnterBtn() const {
  if (!GameStateManager::Instance().isSubOpen) return false;
  if (PurchaseDataManager::Instance().IsVip()) return true;
  return CommonDataManager::Instance().MaxPlaneLevelInMainScene() > kEntryPlaneLevel;
}
