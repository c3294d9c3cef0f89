/*
 * Checks what the ad networks are told about the player's consent by reading the notes that the
 * simulated SDKs keep. Each test sets up all registered adapters with made-up settings and then
 * looks for the wording that each network uses. A refusal is either stored before that set-up, so
 * that the set-up declares it, or made afterwards, so that networks already running have to be
 * told.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdapterFixture.h"
#include "ads/OrvoAdConsent.h"
#include "ads/OrvoAdTurkBuilder.h"
#include "engine/core/GameObject.h"
#include "foundation/save/CommonDataManager.h"
#include "platform/ads/IronSourceEvents.h"
#include "platform/ads/SimulatedAdNetworks.h"

namespace ads_testing {
namespace {

using platform::SimulatedAdNetworks;
using testing::Contains;
using testing::Not;

// What each network that declares consent was told, as its SDK notes it.
struct Told {
  const char* network;
  // Notes are compared whole and not by substring, so both texts must match the SDK's note to the
  // letter, the 1.0 of vungle included.
  const char* given;
  const char* refused;
};
const std::vector<Told> kTold = {
    {"ironsource", "consent true", "consent false"},
    {"vendorads", "metadata gdpr consent=true", "metadata gdpr consent=false"},
    {"applovin", "consent true", "consent false"},
    {"vungle", "consent accepted 1.0", "consent denied 1.0"},
};

class AdConsentTest : public AdapterFixture {
 protected:
  AdConsentTest() {
    engine::GameObject::Create(platform::IronSourceEvents::kObjectName)->AddComponent<platform::IronSourceEvents>();
  }
  // Every registered adapter set up as a configuration would.
  static void SetUpEveryNetwork() {
    auto& registry = OrvoAdTurkBuilder::Instance();
    for (const std::string& name : registry.Names()) {
      OrvoAdTurk* adapter = registry.GetAdTurk(name);
      adapter->InitVideo(Settings("app-" + name), {"v1"});
      // These three get a video set-up only; the other adapters get an interstitial block as well.
      if (name != "vendorads" && name != "chartboost" && name != "bytedance_union")
        adapter->InitInterstitial(Settings("app-" + name), {"i1"});
    }
  }
};

TEST_F(AdConsentTest, PlayersWhoNeverRefusedAreDeclaredConsentingAndAdmobAndAudienceNetworkAreToldNothing) {
  SetUpEveryNetwork();
  for (const Told& t : kTold) {
    SCOPED_TRACE(t.network);
    EXPECT_THAT(SimulatedAdNetworks::Notes(t.network), Contains(t.given));
    // The opposite wording must be missing too, or a network told both things in turn would pass.
    EXPECT_THAT(SimulatedAdNetworks::Notes(t.network), Not(Contains(t.refused)));
  }
  for (const char* silent : {"admob", "fb_an"}) {
    // These two are not in kTold; none of their notes may even contain the word.
    for (const std::string& note : SimulatedAdNetworks::Notes(silent)) EXPECT_EQ(note.find("consent"), std::string::npos);
  }
}

TEST_F(AdConsentTest, ARefusalKeptFromAnEarlierRunIsDeclaredAtSetUp) {
  // Has to come before the set-up, because here the set-up itself must declare the refusal.
  CommonDataManager::Instance().SetAdConsentRefused(true);
  SetUpEveryNetwork();
  for (const Told& t : kTold) {
    SCOPED_TRACE(t.network);
    EXPECT_THAT(SimulatedAdNetworks::Notes(t.network), Contains(t.refused));
    EXPECT_THAT(SimulatedAdNetworks::Notes(t.network), Not(Contains(t.given)));
  }
}

TEST_F(AdConsentTest, ARefusalIsToldAtOnceAndKept) {
  SetUpEveryNetwork();
  OrvoAdConsent::Refuse();
  EXPECT_TRUE(OrvoAdConsent::IsRefused());
  EXPECT_TRUE(CommonDataManager::Instance().AdConsentRefused());
  for (const Told& t : kTold) {
    SCOPED_TRACE(t.network);
    // The set-up has already noted consent, so finding the refusal somewhere is not enough: it
    // must be the newest note, with nothing declared after it.
    EXPECT_EQ(SimulatedAdNetworks::Notes(t.network).back(), t.refused);
  }
}

}  // namespace
}  // namespace ads_testing
