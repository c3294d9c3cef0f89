#include "engine/render/TurnedCopies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::TurnedCopies;

struct Px {
  int x, y;
};

// Where the first pixel of that colour lies in a turned copy (four bytes a
// pixel, alpha last), or {-1, -1}.
Px Find(const std::vector<std::uint8_t>& out, int w, std::uint8_t r, std::uint8_t b) {
  for (std::size_t i = 0; i < out.size(); i += 4) {
    if (out[i + 3] == 255 && out[i] == r && out[i + 2] == b) {
      return {static_cast<int>(i / 4 % static_cast<std::size_t>(w)), static_cast<int>(i / 4 / static_cast<std::size_t>(w))};
    }
  }
  return {-1, -1};
}

// Turned as SDL turns a copy: clockwise on screen (y down), a flip applied
// to the picture before it turns.
struct TurnCase {
  const char* name;
  double angle;
  bool flipX;
  Px redToBlue;  // a two-pixel picture, red left of blue, after the turn
};

class TurnDirection : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnDirection, FollowsSdlsSenseOfTurning) {
  const TurnCase& c = GetParam();
  const std::vector<std::uint8_t> picture{255, 0, 0, 255, 0, 0, 255, 255};
  TurnedCopies::Look look;
  look.srcW = 2;
  look.srcH = 1;
  look.width = 2;
  look.height = 1;
  look.angle = c.angle;
  look.flipX = c.flipX;
  const int w = 6, h = 6;
  const auto out = TurnedCopies::Turn(picture.data(), 2, 1, look, false, w, h);
  const Px red = Find(out, w, 255, 0), blue = Find(out, w, 0, 255);
  ASSERT_GE(red.x, 0);
  ASSERT_GE(blue.x, 0);
  EXPECT_EQ(blue.x - red.x, c.redToBlue.x);
  EXPECT_EQ(blue.y - red.y, c.redToBlue.y);
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnDirection,
                         testing::Values(TurnCase{"upright", 0.0, false, {1, 0}},
                                         TurnCase{"quarter", 90.0, false, {0, 1}},
                                         TurnCase{"half", 180.0, false, {-1, 0}},
                                         TurnCase{"three_quarters", 270.0, false, {0, -1}},
                                         TurnCase{"backwards_quarter", -90.0, false, {0, -1}},
                                         TurnCase{"near_a_quarter", 90.9, false, {0, 1}},
                                         TurnCase{"flipped_quarter", 90.0, true, {0, -1}}),
                         [](const testing::TestParamInfo<TurnCase>& param) { return std::string(param.param.name); });

// Smoothed, the edges of a turned picture fade out over a pixel, and the
// see-through pixels round it (black) do not darken them.
TEST(TurnedCopy, SmoothedEdgesFadeWithoutDarkening) {
  const std::vector<std::uint8_t> white(8 * 8 * 4, 255);
  TurnedCopies::Look look;
  look.srcW = look.srcH = 8;
  look.width = look.height = 8;
  look.angle = 45.0;
  const engine::PixelRect place = TurnedCopies::PlaceOf(look, 0.0f, 0.0f);
  const auto out = TurnedCopies::Turn(white.data(), 8, 8, look, true, place.w, place.h);
  auto at = [&](int x, int y) { return &out[(static_cast<std::size_t>(y) * place.w + x) * 4]; };
  EXPECT_EQ(at(place.w / 2, place.h / 2)[3], 255) << "the middle is solid";
  EXPECT_EQ(at(0, 0)[3], 0) << "a corner of the box lies outside the turned picture";
  int fading = 0;
  for (std::size_t i = 0; i < out.size(); i += 4) {
    if (out[i + 3] == 0 || out[i + 3] == 255) continue;
    ++fading;
    EXPECT_EQ(out[i], 255);
    EXPECT_EQ(out[i + 1], 255);
    EXPECT_EQ(out[i + 2], 255);
  }
  EXPECT_GT(fading, 8) << "its edges are smoothed";
}

// A copy's box holds the whole turned picture and is the same whatever the
// angle within one step; the next step may differ.
TEST(TurnedCopy, ABoxHoldsTheTurnedPictureAboutItsCentre) {
  TurnedCopies::Look look;
  look.srcW = look.srcH = 40;
  look.width = 150;
  look.height = 90;
  for (double angle : {0.0, 20.0, 45.0, 90.0, 137.0, 300.0}) {
    look.angle = angle;
    const engine::PixelRect p = TurnedCopies::PlaceOf(look, 100.4f, 200.6f);
    const double r = angle * 3.14159265358979 / 180.0;
    const double hw = 0.5 * (150 * std::abs(std::cos(r)) + 90 * std::abs(std::sin(r)));
    const double hh = 0.5 * (150 * std::abs(std::sin(r)) + 90 * std::abs(std::cos(r)));
    EXPECT_LE(p.x, 100.4 - hw) << angle;
    EXPECT_GE(p.x + p.w, 100.4 + hw) << angle;
    EXPECT_LE(p.y, 200.6 - hh) << angle;
    EXPECT_GE(p.y + p.h, 200.6 + hh) << angle;
    EXPECT_EQ(p.x + p.w / 2, 100) << "centred on the nearest pixel corner";
    EXPECT_EQ(p.y + p.h / 2, 201);
  }
}

}  // namespace
