#include <gtest/gtest.h>

#include "ads/AdsComponentTypes.h"
#include "ads/IOrvoInterstitialBuilder.h"
#include "ads/IOrvoVideoAdsManagerBuilder.h"
#include "ads/OrvoAdsTypeRegistry.h"

namespace {

// The game finds both builders by name once the ads layer's types are
// registered at start-up, each of the kind its facade takes.
TEST(MediationBuilders, TheStartUpRegistrationMakesBothBuildersByName) {
  RegisterAdsComponentTypes();
  const auto video = OrvoAdsTypeRegistry::Create(OrvoAdsTypeRegistry::kVideoBuilderTypeName);
  const auto interstitial = OrvoAdsTypeRegistry::Create(OrvoAdsTypeRegistry::kInterstitialBuilderTypeName);
  auto videoBuilder = std::dynamic_pointer_cast<IOrvoVideoAdsManagerBuilder>(video);
  auto interstitialBuilder = std::dynamic_pointer_cast<IOrvoInterstitialBuilder>(interstitial);
  ASSERT_NE(videoBuilder, nullptr);
  ASSERT_NE(interstitialBuilder, nullptr);
  EXPECT_NE(videoBuilder->VideoManager(), nullptr);
  EXPECT_NE(interstitialBuilder->InterstitialManager(), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<IOrvoVideoAdsManagerBuilder>(interstitial), nullptr);
}

}  // namespace
