#pragma once

// The source tree's assets folder, for tests that read the shipped files
// directly. Included into every test by the build.
namespace test_support {
const char* SourceAssetsDir();
}

#ifndef GAME_SOURCE_ASSETS_DIR
#define GAME_SOURCE_ASSETS_DIR (::test_support::SourceAssetsDir())
#endif
