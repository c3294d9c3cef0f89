#include "progression/PropManager.h"

std::shared_ptr<const PropModel> PropManager::GetCurrentCardModelByType(PropType type) const {
  auto levelZero = std::make_shared<PropModel>();
  levelZero->PropType = static_cast<std::int32_t>(type);
  return levelZero;
}

std::int32_t PropManager::GetCurrentMaxCardLevel(std::int32_t /*type*/) const { return 0; }
