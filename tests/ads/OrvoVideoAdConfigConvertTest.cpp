/*
 * Tests how video settings are turned from JSON into the model the ad code works with. Single rows
 * go through placementIdModel, whole configs through Convert, and the last test gives raw text to
 * Parse, which reports failure by an empty result. The model always has a global and a negative
 * list, in that order, along with per-network settings and an optional management block.
 */
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ads/OrvoVideoAdConfigConvert.h"
#include "ads/OrvoVideoAdsConfig.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"

namespace {

using Row = OrvoVideoPlacementIdModel;

struct VideoRowCase {
  const char* row;
  std::optional<Row> expected;
};

void PrintTo(const VideoRowCase& c, std::ostream* os) { *os << '"' << c.row << '"'; }

class VideoRows : public testing::TestWithParam<VideoRowCase> {};

// Only the network name can make a row fail. A missing or unreadable number becomes 1, an empty id
// is kept, further fields are ignored, and 0 or a negative number is taken as it stands.
TEST_P(VideoRows, ReadLenientlyAndCaseSensitively) {
  EXPECT_EQ(OrvoVideoAdConfigConvert::placementIdModel(GetParam().row), GetParam().expected) << GetParam().row;
}

// "applovin" has no separator at all and gives an empty id with the number 1; "admob#id9#" has an
// empty third field and also gives 1. The name "fb_an" is refused here, although the interstitial
// reader takes it beside "facebook".
INSTANTIATE_TEST_SUITE_P(
    OrvoVideoAdConfigConvert, VideoRows,
    testing::Values(VideoRowCase{"admob#id1#3", Row{OrvoVideoAdType::admob, "id1", 3}},
                    VideoRowCase{"vungle#id2", Row{OrvoVideoAdType::vungle, "id2", 1}},
                    VideoRowCase{"facebook#id4#0", Row{OrvoVideoAdType::fb_an, "id4", 0}},
                    VideoRowCase{"ironsource#id5#-2", Row{OrvoVideoAdType::ironsource, "id5", -2}},
                    VideoRowCase{"applovin", Row{OrvoVideoAdType::applovin, "", 1}},
                    VideoRowCase{"vendorads##4", Row{OrvoVideoAdType::vendorads, "", 4}},
                    VideoRowCase{"admob#id7#2#extra", Row{OrvoVideoAdType::admob, "id7", 2}},
                    VideoRowCase{"admob#id8#lots", Row{OrvoVideoAdType::admob, "id8", 1}},
                    VideoRowCase{"admob#id9#", Row{OrvoVideoAdType::admob, "id9", 1}},
                    VideoRowCase{"chartboost#id3#2", std::nullopt}, VideoRowCase{"bytedance#id5#1", std::nullopt},
                    VideoRowCase{"Admob#id6#1", std::nullopt}, VideoRowCase{"fb_an#id#1", std::nullopt},
                    VideoRowCase{"", std::nullopt}));

OrvoVideoInitializationModel Convert(const std::string& json) {
  return OrvoVideoAdConfigConvert::toInitializationModel(OrvoVideoAdsConfig::FromJson(engine::JsonText::Parse(json)));
}

// The JSON names the negative list first to show that the order of the model does not follow it.
// The chartboost row is dropped without disturbing its neighbours, and "vungle#g2" gets the number
// 1.
TEST(OrvoVideoAdConfigConvert, BuildsTheGlobalThenTheNegativeModelKeepingRowOrder) {
  const auto model = Convert(R"({"placement_config": {"negative": ["vungle#n1#1"],
      "global": ["admob#g1#2", "chartboost#x#1", "vungle#g2"]}})");
  ASSERT_TRUE(model.placementModels);
  ASSERT_EQ(model.placementModels->size(), 2u);
  EXPECT_EQ((*model.placementModels)[0].placementKey, "global");
  EXPECT_EQ((*model.placementModels)[0].placementIdModels,
            (std::vector<Row>{{OrvoVideoAdType::admob, "g1", 2}, {OrvoVideoAdType::vungle, "g2", 1}}));
  EXPECT_EQ((*model.placementModels)[1].placementKey, "negative");
  EXPECT_EQ((*model.placementModels)[1].placementIdModels, (std::vector<Row>{{OrvoVideoAdType::vungle, "n1", 1}}));
  EXPECT_EQ(model.internalEventPercentage, 0);
}

TEST(OrvoVideoAdConfigConvert, MissingBlocksGiveEmptyListsNoSettingsAndNoCapBlock) {
  const auto model = Convert("{}");
  ASSERT_TRUE(model.placementModels);
  ASSERT_EQ(model.placementModels->size(), 2u);
  EXPECT_TRUE((*model.placementModels)[0].placementIdModels.empty());
  EXPECT_TRUE((*model.placementModels)[1].placementIdModels.empty());
  EXPECT_FALSE(model.management_config);
  EXPECT_FALSE(model.CapResetInterval());
  // The loop includes count, so a lookup with any value of the enum must answer null and not fail
  // when there are no settings.
  for (int n = 0; n <= static_cast<int>(OrvoVideoAdType::count); ++n) {
    EXPECT_EQ(model.SDKs.GetSDKConfig(static_cast<OrvoVideoAdType>(n)), nullptr) << n;
  }
}

TEST(OrvoVideoAdConfigConvert, CarriesTheSettingsBothFormatsNameAndDropsTheRest) {
  const auto model = Convert(R"({
    "management_config": {"platform_cache_count": 4, "cap_reset_interval": 600},
    "sdk_config": {
      "admob": {"app_id": "ca-app", "api_key": "k", "id_failure_retry_interval": 30,
                "id_max_failure_count": 7, "id_max_continous_failure_count": 2,
                "max_concurrent_placement_number": 3},
      "facebook": {"app_id": "fb-app"},
      "adcolony": {"app_id": "ac"}, "mopub": {"app_id": "mp"}, "bytedance": {"app_id": "bd"}}})");
  const OrvoVideoInitializationSDK* admob = model.SDKs.GetSDKConfig(OrvoVideoAdType::admob);
  ASSERT_NE(admob, nullptr);
  // The four numbers are all different, so two fields swapped in the conversion would fail this
  // comparison.
  EXPECT_EQ(*admob, (OrvoVideoInitializationSDK{"ca-app", "k", 30, 7, 2, 3}));
  ASSERT_NE(model.SDKs.GetSDKConfig(OrvoVideoAdType::fb_an), nullptr);
  EXPECT_EQ(model.SDKs.GetSDKConfig(OrvoVideoAdType::fb_an)->app_id, "fb-app");
  // adcolony and bytedance have blocks in the JSON, but a lookup for them gives null, as if they
  // had not been configured.
  EXPECT_EQ(model.SDKs.GetSDKConfig(OrvoVideoAdType::adcolony), nullptr);
  EXPECT_EQ(model.SDKs.GetSDKConfig(OrvoVideoAdType::bytedance_union), nullptr);
  EXPECT_EQ(model.CapResetInterval(), 600);
}

// Each block uses its own key as its app id, so a lookup that reaches the wrong member shows up at
// once.
TEST(OrvoVideoAdConfigConvert, EveryNetworkFindsItsOwnSettingsMember) {
  const auto model = Convert(R"({"sdk_config": {
    "vungle": {"app_id": "vungle"}, "vendorads": {"app_id": "vendorads"}, "ironsource": {"app_id": "ironsource"},
    "applovin": {"app_id": "applovin"}, "facebook": {"app_id": "facebook"}, "admob": {"app_id": "admob"},
    "chartboost": {"app_id": "chartboost"}, "fyber": {"app_id": "fyber"}}})");
  // Having settings and accepting rows are separate matters: chartboost has settings here although
  // its rows are refused. fyber is the reverse of what the JSON suggests, with a block but no
  // settings to find.
  const std::pair<OrvoVideoAdType, const char*> table[] = {
      {OrvoVideoAdType::vungle, "vungle"},       {OrvoVideoAdType::applovin, "applovin"},
      {OrvoVideoAdType::ironsource, "ironsource"}, {OrvoVideoAdType::vendorads, "vendorads"},
      {OrvoVideoAdType::admob, "admob"},         {OrvoVideoAdType::fb_an, "facebook"},
      {OrvoVideoAdType::chartboost, "chartboost"}, {OrvoVideoAdType::bytedance_union, nullptr},
      {OrvoVideoAdType::adcolony, nullptr},      {OrvoVideoAdType::fyber, nullptr},
      {OrvoVideoAdType::count, nullptr}};
  for (const auto& [network, member] : table) {
    const OrvoVideoInitializationSDK* settings = model.SDKs.GetSDKConfig(network);
    if (member == nullptr) {
      EXPECT_EQ(settings, nullptr) << static_cast<int>(network);
    } else {
      // Stops the test before the next line reads through a null pointer.
      ASSERT_NE(settings, nullptr) << member;
      EXPECT_EQ(settings->app_id, member);
    }
  }
}

// Positions count from 1 and the first match wins: "a" stands first and third in the global list
// and gives 1.
TEST(OrvoVideoAdConfigConvert, TheOrderOfAnIdIsItsFirstOneBasedPositionInThatKeysList) {
  const auto model = Convert(R"({"placement_config": {
      "global": ["admob#a#1", "vungle#b#1", "admob#a#2"], "negative": ["admob#n#1"]}})");
  EXPECT_EQ(model.GetPlacementIdOrder("global", "a"), 1);
  EXPECT_EQ(model.GetPlacementIdOrder("global", "b"), 2);
  // "n" is in the negative list, and a lookup searches just the list of the key it is given.
  EXPECT_EQ(model.GetPlacementIdOrder("global", "n"), -1);
  EXPECT_EQ(model.GetPlacementIdOrder("negative", "n"), 1);
  // Keys match by exact case. An unknown key gives the same -1 as an unknown id.
  EXPECT_EQ(model.GetPlacementIdOrder("Global", "a"), -1);
  EXPECT_EQ(model.GetPlacementModel("Global"), nullptr);
}

TEST(OrvoVideoAdConfigConvert, ATextOfTheWrongShapeIsRefusedWithItsReason) {
  engine::LogCapture log;
  EXPECT_FALSE(OrvoVideoAdsConfig::Parse("not json"));
  EXPECT_FALSE(OrvoVideoAdsConfig::Parse("[1, 2]"));
  // A single string where a list is expected refuses the whole text; the row is not taken as a
  // list of one.
  EXPECT_FALSE(OrvoVideoAdsConfig::Parse(R"({"placement_config": {"global": "admob#a#1"}})"));
  EXPECT_FALSE(OrvoVideoAdsConfig::Parse(R"({"sdk_config": {"admob": {"app_id": 5}}})"));
  // The warning names the field that had the wrong type, here a number in place of text.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "app_id"));
  // A block that is null counts as a missing one, not as one of the wrong type.
  EXPECT_TRUE(OrvoVideoAdsConfig::Parse(R"({"management_config": null})"));
}

}  // namespace
