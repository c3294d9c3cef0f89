/*
 * Checks that the packer lays rectangles on pages without overlap, starts a second page when the
 * first is full and reports a sprite that cannot fit. The parameterised test turns a table row
 * into named items, packs them and compares the placements pair by pair, matching placement i to
 * item i. The plain tests pin the page count, the trimmed page size and the error text.
 */
#include "engine/resource/AtlasPacker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using engine::AtlasPacker;

// Sizes are width and height without padding. Padding is added on both sides, so a 12x12 picture
// with padding 2 takes up 16x16.
struct Case {
  const char* what;
  int pageSize;
  int padding;
  std::vector<std::pair<int, int>> sizes;
};

std::vector<AtlasPacker::Item> ItemsOf(const Case& c) {
  std::vector<AtlasPacker::Item> items;
  for (std::size_t i = 0; i < c.sizes.size(); ++i) {
    items.push_back({"sprite" + std::to_string(i), c.sizes[i].first, c.sizes[i].second});
  }
  return items;
}

class AtlasPackerPlacement : public testing::TestWithParam<Case> {};

// Pictures with their padding never overlap, stay inside their page, and
// the pages stay within the limit.
TEST_P(AtlasPackerPlacement, PaddedPicturesNeverOverlapAndStayOnTheirPage) {
  const Case& c = GetParam();
  const AtlasPacker packer(c.pageSize, c.padding);
  const auto items = ItemsOf(c);
  const auto result = packer.Pack(items);
  // Both checks stop the test, because the loops below index placements by item number.
  ASSERT_TRUE(result.error.empty()) << result.error;
  ASSERT_EQ(result.placements.size(), items.size());
  for (const auto& page : result.pages) {
    EXPECT_LE(page.width, c.pageSize);
    EXPECT_LE(page.height, c.pageSize);
  }
  auto padded = [&](std::size_t i) {
    const auto& at = result.placements[i];
    // A placement gives the corner of the picture itself, so the padded box starts one padding
    // before it. Right and bottom are exclusive.
    return std::array<int, 4>{at.x - c.padding, at.y - c.padding, at.x + items[i].width + c.padding,
                              at.y + items[i].height + c.padding};
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto a = padded(i);
    const auto& page = result.pages.at(static_cast<std::size_t>(result.placements[i].page));
    EXPECT_GE(a[0], 0);
    EXPECT_GE(a[1], 0);
    EXPECT_LE(a[2], page.width) << items[i].name;
    EXPECT_LE(a[3], page.height) << items[i].name;
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      if (result.placements[i].page != result.placements[j].page) continue;
      const auto b = padded(j);
      // Boxes that merely touch count as apart, hence <= rather than <.
      const bool apart = a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
      EXPECT_TRUE(apart) << items[i].name << " and " << items[j].name << " overlap";
    }
  }
}

// With 16x16 padded squares a 64 page holds 16, so 40 of them need at least three pages. A 60x60
// picture plus 2 on each side is exactly 64, which must still be accepted.
INSTANTIATE_TEST_SUITE_P(
    Sets, AtlasPackerPlacement,
    testing::Values(Case{"one", 64, 2, {{10, 10}}},
                    Case{"equal squares filling several pages", 64, 2, std::vector<std::pair<int, int>>(40, {12, 12})},
                    Case{"mixed", 256, 2, {{100, 20}, {20, 100}, {60, 60}, {5, 5}, {120, 8}, {1, 1}, {33, 77}, {200, 30},
                                           {48, 48}, {48, 48}, {0, 0}, {7, 90}}},
                    Case{"exactly a page with its padding", 64, 2, {{60, 60}, {60, 60}}},
                    Case{"no padding", 32, 0, std::vector<std::pair<int, int>>(16, {8, 8})}),
    [](const testing::TestParamInfo<Case>& param) {
      std::string name;
      // GoogleTest allows only letters, digits and underscores in these names, so "no padding"
      // becomes "no_padding".
      for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(AtlasPacker, FillsAPageBeforeOpeningAnother) {
  const AtlasPacker packer(64, 0);
  // Four by four tiles of 16 fill the 64 page, and the seventeenth goes alone onto the second.
  const auto result = packer.Pack(std::vector<AtlasPacker::Item>(17, {"tile", 16, 16}));
  ASSERT_TRUE(result.error.empty());
  ASSERT_EQ(result.pages.size(), 2u);
  EXPECT_EQ(result.pages[0].width, 64);
  EXPECT_EQ(result.pages[0].height, 64);
  EXPECT_EQ(result.pages[1].width, 16) << "a page ends at its last pixel";
  EXPECT_EQ(result.pages[1].height, 16);
}

TEST(AtlasPacker, RefusesASpriteLargerThanAPageByName) {
  const AtlasPacker packer(64, 2);
  const auto result = packer.Pack({{"small", 10, 10}, {"huge banner", 70, 10}});
  EXPECT_NE(result.error.find("'huge banner'"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("70x10"), std::string::npos) << result.error;
  // Its padding counts: 61 + 2 * 2 does not fit 64 either.
  EXPECT_FALSE(packer.Pack({{"tight", 61, 10}}).error.empty());
}

}  // namespace
