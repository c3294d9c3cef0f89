/*
 * Builds the fixtures path from the parent of the source assets folder.
 */
#include "support/Fixtures.h"

namespace testing_support {

std::filesystem::path FixturesRoot() {
  return std::filesystem::path(GAME_SOURCE_ASSETS_DIR).parent_path() / "tests" / "fixtures";
}

}  // namespace testing_support
