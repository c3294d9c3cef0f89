/*
 * Gives BigNumber a callback that reads unit suffixes from the current scene's Units table.
 */
#include "foundation/tables/TableUnitSuffixes.h"

#include <string>
#include <utility>

#include "board/BigNumber.h"
#include "foundation/tables/CSVModelManager.h"

void TableUnitSuffixes::Install(std::function<CSVModelManager&()> currentTables) {
  BigNumber::SetUnitSuffixSource([currentTables = std::move(currentTables)](int units) -> std::string {
    const auto& rows = currentTables().UnitsList();
    // Units count from 1 and rows from 0; with four rows, 4 reads row 3 and 5 gets no suffix.
    if (units < 1 || static_cast<std::size_t>(units) > rows.size()) return "";
    return rows[static_cast<std::size_t>(units) - 1]->Units();
  });
}
