/*
 * Holds the rows of the ad network table against the other parts of the ads code that know the
 * networks: enumerations, analytics, adapters, simulated SDKs with their pictures, configuration
 * models and name parsers. All tests but the last loop over the rows, so a new row is checked in
 * each place without a change here. What is expected of a row follows from its own fields: whether
 * it ships an SDK, makes an adapter or takes interstitial settings.
 */
#include "ads/AdNetworkTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "ads/OrvoAdTurk.h"
#include "ads/OrvoAdsDemoConfig.h"
#include "ads/OrvoAdsDemoConvert.h"
#include "ads/OrvoAdsDemoNetworkFilter.h"
#include "ads/OrvoInterstitialConfigModel.h"
#include "ads/OrvoInterstitialInitializationModel.h"
#include "ads/OrvoVideoAdConfigConvert.h"
#include "ads/OrvoVideoAdsConfig.h"
#include "ads/OrvoVideoInitializationModel.h"
#include "online/QoEventEnums.h"
#include "platform/ads/AppLovin.h"
#include "platform/ads/AudienceNetwork.h"
#include "platform/ads/IronSource.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/SimulatedAdScreen.h"
#include "platform/ads/VendorAds.h"
#include "platform/ads/Vungle.h"

// The networks' rows are the one list of ad networks; the lists that other
// code keeps in its own shape (the enumerations, the configuration models'
// members, the simulated SDKs, analytics) must agree with them.
namespace {

// Returns a set, so that the comparison with the simulated SDKs does not depend on the order of
// the rows.
std::set<std::string> ShippedNames() {
  std::set<std::string> names;
  for (const AdNetworkRow& network : AdNetworkTable::All()) {
    if (network.ShipsSdk()) names.insert(network.name);
  }
  return names;
}

TEST(AdNetworkTable, EachValueOfBothEnumerationsHasOneRowAndBothSidesShareTheNumber) {
  std::set<int> values;
  for (const AdNetworkRow& network : AdNetworkTable::All()) {
    EXPECT_EQ(static_cast<int>(network.video), static_cast<int>(network.interstitial)) << network.name;
    // insert reports false for a number already seen, so two rows that share a number fail under
    // the second one's name.
    EXPECT_TRUE(values.insert(static_cast<int>(network.video)).second) << network.name << " twice";
    // Addresses are compared, not contents: every lookup must lead to the very row that All()
    // hands out, not to a copy of it.
    EXPECT_EQ(AdNetworkTable::Of(network.video), &network);
    EXPECT_EQ(AdNetworkTable::Of(network.interstitial), &network);
    EXPECT_EQ(AdNetworkTable::Named(network.name), &network);
    EXPECT_EQ(AdNetworkTable::WithConfigField(network.configField), &network);
  }
  // The numbers were found to be distinct, and count stands for how many networks there are, so
  // one network without a row leaves the set one short.
  EXPECT_EQ(values.size(), static_cast<std::size_t>(OrvoVideoAdType::count));
  EXPECT_EQ(static_cast<int>(OrvoVideoAdType::count), static_cast<int>(WzInterstitialAdPlatform::count));
  // count is an enumerator but not a network, so neither its number nor its name may find a row.
  EXPECT_EQ(AdNetworkTable::Of(OrvoVideoAdType::count), nullptr);
  EXPECT_EQ(AdNetworkTable::Named("count"), nullptr);
}

TEST(AdNetworkTable, AnalyticsKnowsEveryNetworkByItsAnalyticsName) {
  for (const AdNetworkRow& network : AdNetworkTable::All()) {
    const auto analytics = QoEventSystem::QoEventEnumNames::PlatformNamed(network.analyticsName);
    // Stops the test here, because the next check reads the value and there would be none.
    ASSERT_TRUE(analytics.has_value()) << network.analyticsName;
    // Having found a value is not enough; it must be a real platform and not the closing
    // enumerator.
    EXPECT_NE(*analytics, QoEventSystem::QoEventAdPlatformEnum::count) << network.analyticsName;
  }
}

TEST(AdNetworkTable, EachAdapterIsRegisteredUnderItsNetworksName) {
  for (const AdNetworkRow& network : AdNetworkTable::All()) {
    // A network may have a row without an adapter; there is then nothing to compare.
    if (network.makeAdapter == nullptr) continue;
    EXPECT_EQ(network.makeAdapter()->Platform(), network.name);
  }
}

TEST(AdNetworkTable, TheSimulatedSdksAreThoseOfTheNetworksTheGameShipsAndTheScreenNamesThemAsTheRowsDo) {
  // Written out from the constants of the SDK classes and not taken from the table, so a network
  // added or dropped on one side only makes the comparison fail.
  const std::set<std::string> simulated = {platform::MobileAds::kNetwork,  platform::AudienceNetwork::kNetwork,
                                           platform::AppLovin::kNetwork,   platform::Vungle::kNetwork,
                                           platform::IronSource::kNetwork, platform::VendorAds::kNetwork};
  EXPECT_EQ(simulated, ShippedNames());
  for (const AdNetworkRow& network : AdNetworkTable::All()) {
    // For a network without an SDK the screen has no title and must give the name back unchanged.
    EXPECT_EQ(platform::SimulatedAdScreen::DisplayName(network.name),
              network.ShipsSdk() ? network.displayName : network.name);
    if (!network.ShipsSdk()) continue;
    for (platform::SimulatedAdKind kind : {platform::SimulatedAdKind::Video, platform::SimulatedAdKind::Interstitial}) {
      // CreativeFor gives a path without its extension, relative to the assets folder. Each
      // shipped network needs a picture for both kinds of ad.
      const std::string creative = platform::SimulatedAdScreen::CreativeFor(network.name, kind) + ".svg";
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GAME_SOURCE_ASSETS_DIR) / creative)) << creative;
    }
  }
}

// Each format's blocks are read into the member of the network's
// configuration name, and found again by the network's number.
TEST(AdNetworkTable, TheConfigurationModelsHaveABlockForExactlyTheNetworksThatTakeOne) {
  for (const AdNetworkRow& network : AdNetworkTable::All()) {
    OrvoVideoInitializationSDKModels video;
    // MemberNamed gives the address of the model's optional block, or null if the model has no
    // such member. An empty block is put in through that address and then looked up by the
    // network's number; getting the same object back shows that name and number lead to one
    // member.
    auto* videoBlock = video.MemberNamed(network.configField);
    EXPECT_EQ(videoBlock != nullptr, network.makeAdapter != nullptr) << network.name;
    if (videoBlock != nullptr) {
      *videoBlock = OrvoVideoInitializationSDK{};
      EXPECT_EQ(video.GetSDKConfig(network.video), &**videoBlock) << network.name;
    } else {
      EXPECT_EQ(video.GetSDKConfig(network.video), nullptr) << network.name;
    }

    OrvoInterstitialSDKConfigModel interstitial;
    auto* interstitialBlock = interstitial.MemberNamed(network.configField);
    // This side goes by interstitialSettings and not by makeAdapter, so a network with an adapter
    // may still take no interstitial block.
    EXPECT_EQ(interstitialBlock != nullptr, network.interstitialSettings) << network.name;
    if (interstitialBlock != nullptr) {
      *interstitialBlock = OrvoInterstitialSinglePlatformSDKConfigModel{};
      EXPECT_EQ(interstitial.GetSDKConfig(network.interstitial), &**interstitialBlock) << network.name;
    } else {
      EXPECT_EQ(interstitial.GetSDKConfig(network.interstitial), nullptr) << network.name;
    }
  }
}

TEST(AdNetworkTable, PlacementRowsNameTheirNetworkByItsConfigurationName) {
  for (const AdNetworkRow& network : AdNetworkTable::All()) {
    const auto video = OrvoVideoAdConfigConvert::videoSource(network.configField);
    // The game's own video parser must know the shipped networks only, whereas the interstitial
    // parser and the demo converter below must know every row.
    EXPECT_EQ(video.has_value(), network.ShipsSdk()) << network.name;
    if (video) {
      EXPECT_EQ(*video, network.video);
    }
    EXPECT_EQ(OrvoInterstitialInitializationModel::PlatformNamed(network.configField), network.interstitial);
    EXPECT_EQ(OrvoAdsDemo::OrvoVideoAdConfigConvert::networkNamed(network.configField), network.video);
  }
}

// The video files name more blocks than there are networks (formats of
// networks the game never had); every network's block is among them, but
// the game's own file has none for bytedance_union.
TEST(AdNetworkTable, TheVideoFilesReadTheBlockOfEveryNetwork) {
  const auto& live = OrvoVideoAdsConfig::SdkMemberNames();
  const auto& demo = OrvoAdsDemo::OrvoVideoAdsConfig::SdkMemberNames();
  for (const AdNetworkRow& network : AdNetworkTable::All()) {
    EXPECT_THAT(demo, testing::Contains(network.configField)) << network.name;
    // Stands between the two checks on purpose: the demo file must still have this network's
    // block, and only the live file is let off.
    if (network.video == OrvoVideoAdType::bytedance_union) continue;
    EXPECT_THAT(live, testing::Contains(network.configField)) << network.name;
  }
}

TEST(AdNetworkTable, EachOfTheTestScenesSwitchesIsANetworkOnce) {
  std::set<std::string> switched;
  for (const auto& network : OrvoAdsDemo::NetworkFilter::Switches()) {
    // Switches go by the row's name and not by its configuration name, so Named is the lookup that
    // has to find them.
    EXPECT_NE(AdNetworkTable::Named(network.name), nullptr) << network.name;
    EXPECT_TRUE(switched.insert(network.name).second) << network.name << " twice";
  }
}

}  // namespace
