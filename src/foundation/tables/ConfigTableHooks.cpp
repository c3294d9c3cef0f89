#include "foundation/tables/ConfigTableHooks.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/BigNumber.h"
#include "board/GameStateManager.h"
#include "foundation/tables/CSVModelManager.h"

void ConfigTableHooks::Install(std::function<CSVModelManager*()> currentTables) {
  BigNumber::SetUnitSuffixSource([currentTables](int units) -> std::string {
    CSVModelManager* tables = currentTables();
    // Amounts shown before the first board is built (a loading screen, a
    // log line) still get a suffix.
    if (tables == nullptr) return BigNumber::BuiltInUnitSuffix(units);
    const auto& rows = tables->UnitsList();
    if (units < 1 || static_cast<std::size_t>(units) > rows.size()) return "";
    return rows[static_cast<std::size_t>(units) - 1]->Units();
  });
  GameStateManager::SetMaxPlaneLevelSource([currentTables = std::move(currentTables)] {
    CSVModelManager* tables = currentTables();
    if (tables == nullptr) throw std::logic_error("No board's configuration tables are loaded yet");
    return static_cast<int>(tables->PlaneInfoList().size());
  });
}
