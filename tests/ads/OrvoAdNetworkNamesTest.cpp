/*
 * Checks that the video enum, the interstitial enum, the name strings and the analytics enum
 * convert into one another by network name, not by number. The first test walks the video enum
 * through the conversions and back; the second compares the analytics side with a table written
 * out by hand.
 */
#include <gtest/gtest.h>

#include "ads/OrvoAdNetworkNames.h"

namespace {

using QoEventSystem::QoEventAdPlatformEnum;

TEST(OrvoAdNetworkNames, EveryNetworkIsFoundAgainByItsExactName) {
  // The bound is inclusive, so the count value itself must also survive the trip to a name and
  // back.
  for (int n = 0; n <= static_cast<int>(OrvoVideoAdType::count); ++n) {
    const auto video = static_cast<OrvoVideoAdType>(n);
    EXPECT_EQ(OrvoAdNetworkNames::VideoNetworkNamed(OrvoAdNetworkNames::Of(video)), video);
    const auto interstitial = OrvoAdNetworkNames::ToInterstitial(video);
    EXPECT_EQ(OrvoAdNetworkNames::Of(interstitial), OrvoAdNetworkNames::Of(video));
    EXPECT_EQ(OrvoAdNetworkNames::ToVideo(interstitial), video);
  }
  EXPECT_EQ(OrvoAdNetworkNames::Of(OrvoVideoAdType::fb_an), "fb_an");
  // "AdMob" fails on its capitals. "facebook" is a spelling for placement rows; the name here is
  // "fb_an".
  EXPECT_FALSE(OrvoAdNetworkNames::VideoNetworkNamed("AdMob"));
  EXPECT_FALSE(OrvoAdNetworkNames::InterstitialNetworkNamed("facebook"));
}

// Analytics numbers its networks otherwise (admob is 6 here, 1 there).
TEST(OrvoAdNetworkNames, AnalyticsGetsTheNetworkOfTheSameName) {
  const std::pair<OrvoVideoAdType, QoEventAdPlatformEnum> table[] = {
      {OrvoVideoAdType::admob, QoEventAdPlatformEnum::admob},
      {OrvoVideoAdType::fb_an, QoEventAdPlatformEnum::fb_an},
      {OrvoVideoAdType::vungle, QoEventAdPlatformEnum::vungle},
      {OrvoVideoAdType::ironsource, QoEventAdPlatformEnum::ironsource},
      {OrvoVideoAdType::vendorads, QoEventAdPlatformEnum::vendorads},
      {OrvoVideoAdType::bytedance_union, QoEventAdPlatformEnum::bytedance_union},
      {OrvoVideoAdType::count, QoEventAdPlatformEnum::count}};
  for (const auto& [network, analytics] : table) {
    EXPECT_EQ(OrvoAdNetworkNames::ToAnalytics(network), analytics) << OrvoAdNetworkNames::Of(network);
    EXPECT_EQ(OrvoAdNetworkNames::ToAnalytics(OrvoAdNetworkNames::ToInterstitial(network)), analytics);
  }
}

}  // namespace
