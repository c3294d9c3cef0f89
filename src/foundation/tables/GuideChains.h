#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "foundation/tables/GuideStepModel.h"

// Turns the rows of the tutorial table into step chains: every row not yet
// reached by an earlier chain starts one, keyed by its ID, that follows the
// next IDs up to the row whose next ID is 0. A step listed before the step
// pointing to it starts its own chain and is also part of the one reaching it.
class GuideChains {
 public:
  using Step = std::shared_ptr<const GuideStepModel>;
  using Chains = engine::OrderedMap<std::int32_t, std::vector<Step>>;

  struct Row {
    std::int32_t id = 0;
    std::int32_t nextId = 0;
    Step step;
  };

  // Throws ConfigTableError for a repeated ID, a next ID that names no row,
  // or a chain that comes back to one of its own steps (which would never
  // end). Chains finished before the fault stay in `chains`.
  static void Build(const std::vector<Row>& rows, Chains& chains);
};
