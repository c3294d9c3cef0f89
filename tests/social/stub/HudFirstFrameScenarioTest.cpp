// The HUD's buttons that wait for the backend (the membership crown, the mail
// icon, the apron's membership cell) in the real game against the stub
// backend running in this process: a returning player sees them in the very
// first frame, as the last start left them, and the fresh answers then
// decide; a fresh player sees them when the answers come.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "StubGameFixture.h"
#include "board/Airport.h"
#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "online/BackendSettings.h"
#include "online/LastKnownRemoteState.h"
#include "social/MailContent.h"
#include "support/TempDir.h"
#include "ui/GameUIUtils.h"

namespace {

using OrvoNetwork::BonusFeed::BonusFeedItem;
using Varkel::WindowID;

constexpr const char* kMembershipCell = "parkingApronPlusVip";

class HudFirstFrameScenarioTest : public social_testing::StubGameFixture {
 protected:
  // A player past plane level 8, where the apron offers the membership cell
  // while subscriptions are open.
  static void APlayerAtPlaneLevel8() {
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(8);
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(8);
  }
  // What the start before kept: subscriptions open, two mails in its feed.
  static void TheStartBeforeKeptTheOfferOpenAndTwoMails() {
    LastKnownRemoteState::KeepSubOpen(true);
    LastKnownRemoteState::KeepMails({BonusFeedItem{7001, {"diamond", 5.0}, {"Kept gift"}},
                                     BonusFeedItem{7002, {"coin", 100.0}, {"Kept coins"}}});
  }
  // The stub holds its sign-in answer back, so the first frames are drawn
  // long before any answer can have come.
  void TheSignInAnswersLate() {
    ASSERT_TRUE(Control("/stub/faults", {{"route", "/user/"}, {"wait_ms", 3000}}));
  }
  // The stub answers with its shipped configuration, but the subscription
  // switch lists no group of this device (group 1).
  void TheStubClosesSubscriptionsForThisGroup() {
    std::ifstream shipped(std::filesystem::current_path() / "tools/stub-backend/fixtures/remote_config.json");
    std::string config((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const std::string open = R"("sub_open_group": "0#1#2#3")";
    const std::size_t at = config.find(open);
    ASSERT_NE(at, std::string::npos) << "the shipped switch";
    config.replace(at, open.size(), R"("sub_open_group": "2#3")");
    std::ofstream(fixtures.Path() / "remote_config.json") << config;

    stub->Stop();
    stub_backend::StubOptions options;
    options.port = 0;
    options.fixturesDir = fixtures.Path().string();
    options.appConfigFile = (std::filesystem::current_path() / "assets/Config/app_config.ini").string();
    options.log = [](const std::string&) {};
    stub = std::make_unique<stub_backend::StubBackend>(options);
    stub->Start();
    BackendSettings::UseLocalPeer(stub->Address());
  }

  // Boots and steps to the first frame in which the board and the HUD are
  // drawn (under the loading screen, as the game builds them).
  void BootToTheFirstFrame() {
    Boot();
    ASSERT_TRUE(StepUntil([] {
      auto* board = engine::GameObject::FindObjectOfType<Airport>();
      return board != nullptr && !board->AirportDic().empty() && MailIcon() != nullptr;
    }));
  }
  static bool SignInAnswered() { return !CommonDataManager::Instance().UserID().empty(); }

  static engine::GameObject* InMainWindow(const std::string& name) {
    engine::GameObject* main = GameUIUtils::GetWindowObject(WindowID::WindowID_MainView);
    engine::Transform* found = main != nullptr ? main->transform().FindDeep(name) : nullptr;
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  static bool CrownShown() {
    engine::GameObject* crown = InMainWindow("_MemberBtn");
    return crown != nullptr && crown->ActiveInHierarchy();
  }
  static UI::View::Main::Item::MailContent* MailIcon() {
    return engine::GameObject::FindObjectOfType<UI::View::Main::Item::MailContent>();
  }
  // The mail badge's number, or "hidden".
  static std::string MailBadge() {
    engine::GameObject* icon = InMainWindow("_emailsBg");
    if (icon == nullptr || !icon->ActiveInHierarchy()) return "hidden";
    return InMainWindow("_emailBadgeLabel")->GetComponent<engine::Label>()->Text();
  }
  // Apron cells that offer the membership.
  static int MembershipCells() {
    auto* board = engine::GameObject::FindObjectOfType<Airport>();
    int cells = 0;
    for (const auto& [key, cell] : board->AirportDic()) {
      auto* sprite = cell.Get() != nullptr ? cell->GetComponent<engine::Sprite>() : nullptr;
      cells += sprite != nullptr && sprite->SpriteName() == kMembershipCell;
    }
    return cells;
  }

  testing_support::TempDir fixtures;
};

TEST_F(HudFirstFrameScenarioTest, AFreshPlayerGetsTheButtonsWithTheAnswersAndTheNextStartKeepsThem) {
  APlayerAtPlaneLevel8();
  TheSignInAnswersLate();
  BootToTheFirstFrame();
  ASSERT_FALSE(SignInAnswered());
  EXPECT_FALSE(CrownShown()) << "nothing kept yet: the crown waits for the answer";
  EXPECT_EQ(MailBadge(), "hidden");
  EXPECT_EQ(MembershipCells(), 0);

  ASSERT_TRUE(StepUntil([] { return MailIcon()->BonusFeedItems().has_value(); })) << "signed in, the feed came";
  EXPECT_TRUE(CrownShown());
  EXPECT_EQ(MailBadge(), "3") << "the stub's welcome mails";
  EXPECT_EQ(MembershipCells(), 1);

  // The next flush carries what the answers said; then the process dies.
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  engine::Prefs::SimulateKillAndRestart();
  CustomPlayerPrefs restarted;
  GameStateManager::Instance().isSubOpen = false;
  LastKnownRemoteState::Restore();
  EXPECT_TRUE(GameStateManager::Instance().isSubOpen);
  const auto kept = LastKnownRemoteState::Mails();
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->size(), 3u);
}

TEST_F(HudFirstFrameScenarioTest, AReturningPlayerSeesTheButtonsInTheFirstFrameAndTheFreshFeedReplacesTheKeptOne) {
  APlayerAtPlaneLevel8();
  TheStartBeforeKeptTheOfferOpenAndTwoMails();
  TheSignInAnswersLate();
  BootToTheFirstFrame();
  ASSERT_FALSE(SignInAnswered());
  EXPECT_TRUE(CrownShown());
  EXPECT_EQ(MailBadge(), "2") << "the feed kept from the start before";
  EXPECT_EQ(MembershipCells(), 1);

  ASSERT_TRUE(StepUntil([] { return MailIcon()->BonusFeedItems().has_value(); }));
  EXPECT_TRUE(CrownShown());
  EXPECT_EQ(MailBadge(), "3") << "the fresh feed decides";
  EXPECT_EQ(MembershipCells(), 1);
  EXPECT_EQ(LastKnownRemoteState::Mails()->size(), 3u) << "and is kept for the start after";
}

TEST_F(HudFirstFrameScenarioTest, ASubscriptionSwitchTurnedOffRemotelyHidesTheCrownAndTheCellWhenTheAnswerComes) {
  TheStubClosesSubscriptionsForThisGroup();
  APlayerAtPlaneLevel8();
  TheStartBeforeKeptTheOfferOpenAndTwoMails();
  TheSignInAnswersLate();
  BootToTheFirstFrame();
  ASSERT_FALSE(SignInAnswered());
  EXPECT_TRUE(CrownShown()) << "as the start before left it";
  EXPECT_EQ(MembershipCells(), 1);

  ASSERT_TRUE(StepUntil(SignInAnswered));
  host.Step(2);
  EXPECT_FALSE(GameStateManager::Instance().isSubOpen);
  EXPECT_FALSE(CrownShown());
  EXPECT_EQ(MembershipCells(), 0);
  GameStateManager::Instance().isSubOpen = true;
  LastKnownRemoteState::Restore();
  EXPECT_FALSE(GameStateManager::Instance().isSubOpen) << "the start after begins closed";
}

TEST_F(HudFirstFrameScenarioTest, WithoutASignInTheKeptButtonsHold) {
  APlayerAtPlaneLevel8();
  TheStartBeforeKeptTheOfferOpenAndTwoMails();
  ASSERT_TRUE(Control("/stub/faults", {{"route", "/user/"}, {"status", 503}}));
  BootToTheFirstFrame();
  ASSERT_TRUE(StepUntil([this] {
    const auto faults = Control("/stub/faults");
    return faults && (*faults)["waiting"] == 0;
  })) << "the stub refused the sign-in";
  host.RunFor(3.0);
  EXPECT_FALSE(SignInAnswered());
  EXPECT_TRUE(CrownShown());
  EXPECT_EQ(MailBadge(), "2");
  EXPECT_EQ(MembershipCells(), 1);
}

}  // namespace
