// Compiled with the checkout's assets path (see tests/CMakeLists.txt), which
// the header's stand-in macro then leaves alone.
#include "support/SourceAssetsDir.h"

namespace test_support {
const char* SourceAssetsDir() { return GAME_SOURCE_ASSETS_DIR; }
}
