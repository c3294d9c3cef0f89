/*
 * Splits the flat tutorial rows into chains in two passes: the first indexes the rows by ID, the
 * second walks the next IDs from each row that no earlier chain has reached.
 */
#include "foundation/tables/GuideChains.h"

#include <map>
#include <set>
#include <string>

#include "foundation/tables/ConfigTableError.h"

void GuideChains::Build(const std::vector<Row>& rows, Chains& chains) {
  // Holds pointers into `rows`, which stays unchanged for the whole call.
  std::map<std::int32_t, const Row*> byId;
  for (const Row& row : rows) {
    if (!byId.emplace(row.id, &row).second) {
      throw ConfigTableError("tutorial step " + std::to_string(row.id) + " is listed twice");
    }
  }
  std::set<std::int32_t> visited;
  for (const Row& first : rows) {
    // With rows 1->2 and 2->0, row 1 yields {1, 2} and row 2 is skipped here.
    if (visited.count(first.id) != 0) continue;
    visited.insert(first.id);
    std::vector<Step> chain;
    std::set<std::int32_t> inChain{first.id};
    const Row* current = &first;
    while (current->nextId != 0) {
      chain.push_back(current->step);
      const auto next = byId.find(current->nextId);
      if (next == byId.end()) {
        throw ConfigTableError("tutorial step " + std::to_string(current->id) + " names a next step " +
                               std::to_string(current->nextId) + " that does not exist");
      }
      // Checked against this chain only, because joining steps that an earlier chain visited is
      // allowed.
      if (!inChain.insert(current->nextId).second) {
        throw ConfigTableError("the tutorial chain from step " + std::to_string(first.id) + " loops back to step " +
                               std::to_string(current->nextId));
      }
      current = next->second;
      visited.insert(current->id);
    }
    chain.push_back(current->step);
    chains.Set(first.id, std::move(chain));
  }
}
