#pragma once

namespace testing_support {

// Saves the tutorial as finished, as for a player past it: the whole
// tutorial off and the opening tutorial over. Suites about the rest of the
// game start this way; the tutorial's own suites start fresh.
void MarkTutorialDone();

}  // namespace testing_support
