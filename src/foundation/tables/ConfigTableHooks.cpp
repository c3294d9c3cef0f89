/*
 * Keeps one process-wide callback for the top plane level and hands BigNumber another for unit
 * suffixes; both call currentTables afresh on each request, so a change of scene needs no second
 * Install.
 */
#include "foundation/tables/ConfigTableHooks.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/BigNumber.h"
#include "foundation/tables/CSVModelManager.h"

namespace {

std::function<int()>& MaxPlaneLevelSource() {
  static std::function<int()> source;
  return source;
}

}  // namespace

int ConfigTableHooks::MaxPlaneLevel() {
  if (!MaxPlaneLevelSource()) throw std::logic_error("The top plane level was asked for before the plane table exists");
  return MaxPlaneLevelSource()();
}

void ConfigTableHooks::SetMaxPlaneLevelSource(std::function<int()> source) { MaxPlaneLevelSource() = std::move(source); }

void ConfigTableHooks::Install(std::function<CSVModelManager*()> currentTables) {
  BigNumber::SetUnitSuffixSource([currentTables](int units) -> std::string {
    CSVModelManager* tables = currentTables();
    // Amounts shown before the first board is built (a loading screen, a
    // log line) still get a suffix.
    if (tables == nullptr) return BigNumber::BuiltInUnitSuffix(units);
    const auto& rows = tables->UnitsList();
    // Without the lower test, units 0 would pass the size check and index with 0 - 1 wrapped to
    // the largest size_t.
    if (units < 1 || static_cast<std::size_t>(units) > rows.size()) return "";
    return rows[static_cast<std::size_t>(units) - 1]->Units();
  });
  // The move has to come last, because the suffix callback above takes its own copy of
  // currentTables first.
  SetMaxPlaneLevelSource([currentTables = std::move(currentTables)] {
    CSVModelManager* tables = currentTables();
    if (tables == nullptr) throw std::logic_error("No board's configuration tables are loaded yet");
    return static_cast<int>(tables->PlaneInfoList().size());
  });
}
