#include "foundation/tables/ConfigTableHooks.h"

#include <string>
#include <utility>

#include "board/BigNumber.h"
#include "board/GameStateManager.h"
#include "foundation/tables/CSVModelManager.h"

void ConfigTableHooks::Install(std::function<CSVModelManager&()> currentTables) {
  BigNumber::SetUnitSuffixSource([currentTables](int units) -> std::string {
    const auto& rows = currentTables().UnitsList();
    if (units < 1 || static_cast<std::size_t>(units) > rows.size()) return "";
    return rows[static_cast<std::size_t>(units) - 1]->Units();
  });
  GameStateManager::SetMaxPlaneLevelSource(
      [currentTables = std::move(currentTables)] { return static_cast<int>(currentTables().PlaneInfoList().size()); });
}
