#include "engine/host/SdlHost.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

struct DriverCase {
  const char* driver;
  const char* requested;  // SDL_VIDEODRIVER
  bool invisibleFallback;
};

class SdlHostDriver : public testing::TestWithParam<DriverCase> {};

TEST_P(SdlHostDriver, OnlyAnUnaskedDriverThatShowsNothingMeansNoDisplay) {
  const DriverCase& c = GetParam();
  EXPECT_EQ(engine::SdlHost::IsInvisibleFallback(c.driver, c.requested), c.invisibleFallback)
      << c.driver << " with SDL_VIDEODRIVER='" << c.requested << "'";
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlHostDriver,
                         testing::Values(DriverCase{"x11", "", false}, DriverCase{"wayland", "", false},
                                         DriverCase{"KMSDRM", "", false}, DriverCase{"offscreen", "", true},
                                         DriverCase{"dummy", "", true}, DriverCase{"offscreen", "offscreen", false},
                                         DriverCase{"offscreen", "Offscreen", false},
                                         DriverCase{"offscreen", "x11,offscreen", false},
                                         DriverCase{"dummy", "dummy", false}, DriverCase{"offscreen", "x11", true},
                                         DriverCase{"offscreen", "offscreenx", true}),
                         [](const testing::TestParamInfo<DriverCase>& param) {
                           std::string name = std::string(param.param.driver) + "_asked_" + param.param.requested;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
