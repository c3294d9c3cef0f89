/*
 * Drives the consent dialog from the country check to the player's answer. A gate built from a
 * JSON text decides from the configuration, the player's country and two player flags whether the
 * dialog may open. Once it opens, the tests press its buttons by name and look at what stays
 * behind: the shown flag, the guide's state, the refusal and the note the ad network received.
 * These states live in singletons, so each test sets the player's data before it asks the gate.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdsComponentTypes.h"
#include "ads/GDPRDialog.h"
#include "ads/GDPRManager.h"
#include "ads/OrvoAdConsent.h"
#include "ads/OrvoAdTurkBuilder.h"
#include "ads/PermissionManager.h"
#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/save/CommonDataManager.h"
#include "online/RemoteDataManager.h"
#include "platform/ads/SimulatedAdNetworks.h"
#include "quests/GuideManager_S.h"
#include "support/BehaviorRecords.h"

namespace ads_testing {
namespace {

using Varkel::GDPR::GDPRManager;

class ConsentDialogTest : public AdsFixture {
 protected:
  ConsentDialogTest() {
    RegisterAdsComponentTypes();
    // The callback reads the member through this each time it is called, so a test can change the
    // language halfway. It must be cleared in the destructor, or the manager would keep a pointer
    // to a destroyed fixture.
    GameStateManager::SetUiLanguageSource([this] { return language; });
  }
  ~ConsentDialogTest() override {
    GDPRManager::Instance().Dismiss();
    GameStateManager::SetUiLanguageSource(nullptr);
  }

  static engine::GameObject* Dialog() { return GDPRManager::Instance().Dialog(); }
  // Looks the button up at any depth below the dialog and invokes its click event directly,
  // without a tap position. The step afterwards lets the frame run, so callers can expect the
  // dialog to be gone. A failed ASSERT leaves only this helper, not the calling test.
  void Press(const char* button) {
    ASSERT_NE(Dialog(), nullptr);
    engine::Transform* found = Dialog()->transform().FindDeep(button);
    ASSERT_NE(found, nullptr) << button;
    found->gameObject().GetComponent<engine::Button>()->OnClicked().Invoke(found->gameObject());
    host.Step();
  }
  // The gate for a player of the country, then the dialog asked for.
  void OpenFor(const std::string& country) {
    CommonDataManager::Instance().SetUserCountry(country);
    PermissionManager gate(R"({"enable": true, "country_list": "DE,FR"})");
    ASSERT_TRUE(gate.CheckedCouldShow());
    gate.ShowUI();
    host.Step();
  }

  std::string language = "English";
};

// The privacy configuration, the player, and whether the gate opens.
struct GateCase {
  const char* name;
  const char* config;
  const char* country;
  bool moneyUser;
  bool alreadyShown;
  bool opens;
};

class ConsentGate : public ConsentDialogTest, public testing::WithParamInterface<GateCase> {};

TEST_P(ConsentGate, OpensOnlyForAListedCountryOnce) {
  const GateCase& c = GetParam();
  CommonDataManager::Instance().SetUserCountry(c.country);
  CommonDataManager::Instance().SetHasShowGDRP(c.alreadyShown);
  RemoteDataManager::Instance().IsMoneyUser = c.moneyUser;
  EXPECT_EQ(PermissionManager(c.config).CheckedCouldShow(), c.opens);
}

// An entry must equal the country exactly, including case and blanks. "DE," splits into "DE" and
// an empty entry, so a player with no country matches it, while "DE" alone gives no such match. A
// wholly empty list opens for nobody, even with an empty country. Text that is empty, malformed or
// has "yes" where a boolean belongs keeps the gate closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentGate,
    testing::Values(GateCase{"ListedCountry", R"({"enable": true, "country_list": "DE,FR"})", "FR", false, false, true},
                    // The blank stays part of the entry: " FR" is no "FR".
                    GateCase{"BlankAfterTheComma", R"({"enable": true, "country_list": "DE, FR"})", "FR", false, false,
                             false},
                    GateCase{"CaseCounts", R"({"enable": true, "country_list": "DE,FR"})", "fr", false, false, false},
                    // The empty entry after the last comma matches an unknown country.
                    GateCase{"TrailingCommaAndNoCountry", R"({"enable": true, "country_list": "DE,"})", "", false,
                             false, true},
                    GateCase{"NoCountryWithoutTheEmptyEntry", R"({"enable": true, "country_list": "DE"})", "", false,
                             false, false},
                    GateCase{"MoneyUser", R"({"enable": true, "country_list": "DE,FR"})", "DE", true, false, false},
                    GateCase{"Disabled", R"({"enable": false, "country_list": "DE,FR"})", "DE", false, false, false},
                    GateCase{"EmptyList", R"({"enable": true, "country_list": ""})", "", false, false, false},
                    GateCase{"NoList", R"({"enable": true})", "DE", false, false, false},
                    GateCase{"AlreadyShown", R"({"enable": true, "country_list": "DE"})", "DE", false, true, false},
                    GateCase{"EmptyText", "", "DE", false, false, false},
                    GateCase{"NotJson", "{not json", "DE", false, false, false},
                    GateCase{"WrongShape", R"({"enable": "yes", "country_list": "DE"})", "DE", false, false, false}),
    [](const testing::TestParamInfo<GateCase>& param) { return std::string(param.param.name); });

TEST_F(ConsentDialogTest, TheDialogShowsOnceWithTheTutorialsMaskAndTheShowEvent) {
  testing_support::BehaviorRecords behaviour;
  behaviour.OpenGate();
  OpenFor("DE");
  ASSERT_NE(Dialog(), nullptr);
  // No button has been pressed yet, so it is the showing that sets the flag, not the answer.
  EXPECT_TRUE(CommonDataManager::Instance().HasShowGDRP());
  EXPECT_TRUE(GuideManager_S::Instance().IsGDPRShow());
  EXPECT_EQ(behaviour.Count("show_gdpr"), 1);
  const auto* dialog = Dialog()->GetComponent<Varkel::GDPR::GDPRDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->Model().has_value());
  EXPECT_EQ(dialog->Model()->privacy_url, PermissionManager::Jump_url());
  EXPECT_FALSE(PermissionManager::Jump_url().empty());
  // The country is still DE and still listed; the flag stored by the first showing is what closes
  // the gate.
  EXPECT_FALSE(PermissionManager(R"({"enable": true, "country_list": "DE"})").CheckedCouldShow()) << "never again";
}

TEST_F(ConsentDialogTest, ConfirmOnlyClosesTheDialog) {
  OpenFor("FR");
  Press(Varkel::GDPR::GDPRDialog::CONFIRM_BTN);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_FALSE(GuideManager_S::Instance().IsGDPRShow());
  EXPECT_FALSE(OrvoAdConsent::IsRefused());
}

TEST_F(ConsentDialogTest, CancelKeepsTheRefusalAndTellsTheNetworksAtOnce) {
  OrvoVideoInitializationSDK settings;
  settings.app_id = "is-key";
  // The network is initialised before the dialog opens, so the refusal has to reach one that is
  // already running.
  OrvoAdTurkBuilder::Instance().GetAdTurk("ironsource")->InitVideo(settings, {"v1"});
  OpenFor("FR");
  Press(Varkel::GDPR::GDPRDialog::CANCEL_BTN);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_FALSE(GuideManager_S::Instance().IsGDPRShow());
  EXPECT_TRUE(OrvoAdConsent::IsRefused());
  EXPECT_THAT(platform::SimulatedAdNetworks::Notes("ironsource"), testing::Contains("consent false"));
}

TEST_F(ConsentDialogTest, TheChineseInterfaceMarksItAskedAndShowsNothingThenOrLater) {
  language = "Chinese";
  OpenFor("DE");
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(CommonDataManager::Instance().HasShowGDRP());
  // Back in English, the language no longer holds the dialog back, so the closed gate can only
  // come from the flag stored while the interface was Chinese.
  language = "English";
  EXPECT_FALSE(PermissionManager(R"({"enable": true, "country_list": "DE"})").CheckedCouldShow());
}

}  // namespace
}  // namespace ads_testing
