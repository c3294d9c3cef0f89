/*
 * Sends a reward-video model through a save, a simulated kill and a load, then looks at the raw
 * stored text. The cases hold two rules: the network's key stays out of the text, and a damaged
 * copy gives no model rather than a partial one. Damaged copies are written straight under the key
 * that Save and Load share.
 */
#include <string>

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/OrvoVideoAdConfigConvert.h"
#include "ads/OrvoVideoSavedConfig.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"

namespace {

class OrvoVideoSavedConfigTest : public ads_testing::AdsFixture {
 protected:
  static OrvoVideoInitializationModel Model() {
    auto model = OrvoVideoAdConfigConvert::toInitializationModel(OrvoVideoAdsConfig::FromJson(engine::JsonText::Parse(
        R"({"management_config": {"cap_reset_interval": 900},
            "sdk_config": {"admob": {"app_id": "ca-app", "api_key": "secret-key", "max_concurrent_placement_number": 2}},
            "placement_config": {"global": ["admob#g1#2", "vungle#g2"], "negative": ["admob#n1#0"]}})")));
    model.internalEventPercentage = 35;
    return model;
  }
};

TEST_F(OrvoVideoSavedConfigTest, TheSavedCopyIsFlushedAtOnceAndComesBackAfterARestart) {
  OrvoVideoSavedConfig::Save(Model());
  engine::Prefs::SimulateKillAndRestart();

  const auto restored = OrvoVideoSavedConfig::Load();
  ASSERT_TRUE(restored);
  OrvoVideoInitializationModel expected = Model();
  // The key is lost on saving, so the expected model must lose it too before the comparison; the
  // percentage of 35 has to survive.
  expected.SDKs.admob->api_key.clear();
  EXPECT_EQ(*restored, expected);
  // The negative list has a single entry and its order reads 1, not 0.
  EXPECT_EQ(restored->GetPlacementIdOrder("negative", "n1"), 1);
}

TEST_F(OrvoVideoSavedConfigTest, TheNetworksKeyIsNeverWrittenToTheCopy) {
  OrvoVideoSavedConfig::Save(Model());
  const std::string text = engine::Prefs::Instance().GetString(OrvoVideoSavedConfig::kKey);
  EXPECT_EQ(text.find("secret-key"), std::string::npos);
  EXPECT_EQ(text.find("api_key"), std::string::npos);
  const auto json = engine::JsonText::Parse(text);
  // The network is stored as a number, and admob must stay 6 for copies already saved to keep
  // their meaning.
  EXPECT_EQ(json["placementModels"][0]["placementIdModels"][0]["platform"], 6);
  EXPECT_TRUE(json["SDKs"]["bytedance"].is_null());
}

TEST_F(OrvoVideoSavedConfigTest, NothingUsableSavedGivesNoModel) {
  EXPECT_FALSE(OrvoVideoSavedConfig::Load());
  // The texts fail at different depths, among them broken JSON, an array as the root, a platform
  // number of 42 and a number where app_id is text.
  for (const char* text : {"", "{not json", "[]", R"({"placementModels": [{"placementIdModels": [{"platform": 42}]}]})",
                           R"({"SDKs": {"admob": {"app_id": 3}}})"}) {
    engine::Prefs::Instance().SetString(OrvoVideoSavedConfig::kKey, text);
    EXPECT_FALSE(OrvoVideoSavedConfig::Load()) << text;
  }
  EXPECT_GE(log.Count(engine::LogType::Warning), 4);
}

TEST_F(OrvoVideoSavedConfigTest, ACopyWithoutPlacementListsReadsAsNoLists) {
  engine::Prefs::Instance().SetString(OrvoVideoSavedConfig::kKey, R"({"internalEventPercentage": 5})");
  const auto restored = OrvoVideoSavedConfig::Load();
  ASSERT_TRUE(restored);
  // An absent list stays absent instead of becoming an empty one, and does not make the load fail.
  EXPECT_FALSE(restored->placementModels);
  EXPECT_EQ(restored->internalEventPercentage, 5);
}

}  // namespace
