/*
 * Tests how interstitial settings are read. A row of the form network#id#number becomes a
 * placement entry or is refused, and a whole JSON config becomes a model holding one list of
 * entries, the settings of some networks and the cap period. The rows are tried one at a time in a
 * parameterised test; the other tests build whole models through Convert.
 */
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ads/OrvoInterstitialInitializationModel.h"
#include "engine/json/JsonText.h"

namespace {

using Row = WzInterstitialPlacementIdModel;

struct InterstitialRowCase {
  const char* row;
  // Empty when the row must be refused.
  std::optional<Row> expected;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside the
// struct. Without it a case would be printed as raw bytes.
void PrintTo(const InterstitialRowCase& c, std::ostream* os) { *os << '"' << c.row << '"'; }

class InterstitialRows : public testing::TestWithParam<InterstitialRowCase> {};

// A row needs exactly three fields, a known network, an id that is not empty and a whole number of
// at least 1. So "admob#id7", "admob##2", "facebook#id4#0" and "admob#id#1#x" all give nothing.
TEST_P(InterstitialRows, ReadStrictly) {
  EXPECT_EQ(OrvoInterstitialInitializationModel::PlacementIdModel(GetParam().row), GetParam().expected)
      << GetParam().row;
}

// "facebook" and "bytedance" are accepted as other spellings of fb_an and bytedance_union. "count"
// is refused although the enum has such a value.
INSTANTIATE_TEST_SUITE_P(
    OrvoInterstitialInitializationModel, InterstitialRows,
    testing::Values(
        InterstitialRowCase{"chartboost#id3#2", Row{WzInterstitialAdPlatform::chartboost, "id3", 2}},
        InterstitialRowCase{"bytedance#id5#1", Row{WzInterstitialAdPlatform::bytedance_union, "id5", 1}},
        InterstitialRowCase{"facebook#id1#4", Row{WzInterstitialAdPlatform::fb_an, "id1", 4}},
        InterstitialRowCase{"fyber#id2#1", Row{WzInterstitialAdPlatform::fyber, "id2", 1}},
        InterstitialRowCase{"fb_an#id6#1", Row{WzInterstitialAdPlatform::fb_an, "id6", 1}},
        InterstitialRowCase{"facebook#id4#0", std::nullopt}, InterstitialRowCase{"admob#id7", std::nullopt},
        InterstitialRowCase{"admob##2", std::nullopt}, InterstitialRowCase{"admob#id8#-1", std::nullopt},
        InterstitialRowCase{"admob#id9#many", std::nullopt}, InterstitialRowCase{"admob#id#1#x", std::nullopt},
        InterstitialRowCase{"count#id#1", std::nullopt}, InterstitialRowCase{"Admob#id#1", std::nullopt},
        InterstitialRowCase{"mopub#id#1", std::nullopt}));

OrvoInterstitialInitializationModel Convert(const std::string& json) {
  return OrvoInterstitialInitializationModel::ConvertFrom(
      OrvoInterstitialConfigModel::FromJson(engine::JsonText::Parse(json)));
}

TEST(OrvoInterstitialInitializationModel, KeepsTheGoodRowsOfTheGlobalListInOrder) {
  const auto model = Convert(R"({"placement_config": {"global": ["admob#a#2", "admob#bad", "vungle#b#1"]},
      "internalEventPercentage": 40})");
  ASSERT_TRUE(model.placementModels);
  ASSERT_EQ(model.placementModels->size(), 1u);
  EXPECT_EQ((*model.placementModels)[0].PlacementKey, "global");
  EXPECT_EQ((*model.placementModels)[0].PlacementIdsArray,
            (std::vector<Row>{{WzInterstitialAdPlatform::admob, "a", 2}, {WzInterstitialAdPlatform::vungle, "b", 1}}));
  // "admob#bad" has no number and is dropped before positions are counted, so b is second although
  // it stands third in the JSON. An id that is not in the list gives -1.
  EXPECT_EQ(model.GetPlacementIdOrder("global", "b"), 2);
  EXPECT_EQ(model.GetPlacementIdOrder("global", "bad"), -1);
}

TEST(OrvoInterstitialInitializationModel, OnlyFiveNetworksHaveSettingsAndMissingBlocksMeanNone) {
  const auto model = Convert(R"({"management_config": {"cap_reset_interval": 300}, "sdk_config": {
      "facebook": {"app_id": "fb"}, "ironsource": {"app_id": "is"}, "admob": {"app_id": "am"},
      "applovin": {"app_id": "al"}, "vungle": {"app_id": "vg"}, "chartboost": {"app_id": "cb"}}})");
  // A null app id means that no settings are expected. chartboost is the telling row: its block is
  // in the JSON, yet the model has none for it.
  const std::pair<WzInterstitialAdPlatform, const char*> table[] = {
      {WzInterstitialAdPlatform::fb_an, "fb"},        {WzInterstitialAdPlatform::ironsource, "is"},
      {WzInterstitialAdPlatform::admob, "am"},        {WzInterstitialAdPlatform::applovin, "al"},
      {WzInterstitialAdPlatform::vungle, "vg"},       {WzInterstitialAdPlatform::chartboost, nullptr},
      {WzInterstitialAdPlatform::vendorads, nullptr}, {WzInterstitialAdPlatform::bytedance_union, nullptr},
      {WzInterstitialAdPlatform::count, nullptr}};
  for (const auto& [network, appId] : table) {
    const auto* settings = model.GetSDKConfig(network);
    if (appId == nullptr) {
      EXPECT_EQ(settings, nullptr) << static_cast<int>(network);
    } else {
      ASSERT_NE(settings, nullptr) << appId;
      EXPECT_EQ(settings->app_id, appId);
    }
  }
  EXPECT_EQ(model.CapResetInterval(), 300);

  const auto bare = Convert("{}");
  EXPECT_EQ(bare.GetSDKConfig(WzInterstitialAdPlatform::admob), nullptr);
  EXPECT_FALSE(bare.CapResetInterval());
  // Even an empty config yields the global list, just without entries, so a missing list is a
  // different state from an empty one.
  ASSERT_TRUE(bare.placementModels);
  EXPECT_TRUE((*bare.placementModels)[0].PlacementIdsArray.empty());
}

}  // namespace
