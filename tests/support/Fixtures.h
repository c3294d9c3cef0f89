#pragma once

#include <filesystem>

namespace testing_support {

// The folder of test fixtures (tests/fixtures), for suites that point the
// assets root at a small set of their own.
std::filesystem::path FixturesRoot();

}  // namespace testing_support
