/*
 * Checks the game state singleton together with the saves it reads and writes: unlocks by plane
 * level, the free plane offer, waiting boxes, the free bonus and the language choice. The cases on
 * the save store fixture change state through the setters and then look at both the getter and the
 * saved text. The last two cases use the singleton without that fixture and expect its starting
 * values, so they need one that no earlier case has changed.
 */
#include <gtest/gtest.h>

#include "board/GameStateManager.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "support/SaveStoreFixture.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using testing_support::SaveStoreFixture;

class GameStateManagerTest : public SaveStoreFixture {
 protected:
  GameStateManager& state = GameStateManager::Instance();
  CommonDataManager& common = CommonDataManager::Instance();

  // Counting starts with this call; notices sent earlier are not seen.
  void CountFreePlaneNotices() {
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_FREE_PLANE_STATE_CHANGE,
        Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++freePlaneNotices; }));
  }

  int freePlaneNotices = 0;
};

// The first two fields are the inputs, and the five flags are the answers expected from the unlock
// getters in the order the test asks them.
struct UnlockCase {
  int mainSceneMaxLevel;
  bool newQuestVersion;
  bool bottom, quests, newTasks, spin, supplies;
};

class Unlocks : public GameStateManagerTest, public testing::WithParamInterface<UnlockCase> {};

TEST_P(Unlocks, FollowTheMainSceneTopLevel) {
  const UnlockCase& c = GetParam();
  common.SetMaxPlaneLevelInMainScene(c.mainSceneMaxLevel);
  state.SetUseNewQuestAndUpgradeVersion(c.newQuestVersion);

  EXPECT_EQ(state.UnlockMainBottomContent(), c.bottom);
  EXPECT_EQ(state.IsQuestsUnlocked(), c.quests);
  EXPECT_EQ(state.IsNewMSTaskUnlocked(), c.newTasks);
  EXPECT_EQ(state.IsSpinUnlocked(), c.spin);
  EXPECT_EQ(state.IsSuppliesUnlocked(), c.supplies);
}

// The rows stand on both sides of each step. The bottom content opens between levels 2 and 3, spin
// between 8 and 9, and supplies between 7 and 8 with the new version alone. Quests and new tasks
// exclude each other: level 8 opens quests in the old version, while level 10 opens new tasks in
// the new one.
INSTANTIATE_TEST_SUITE_P(Levels, Unlocks,
                         testing::Values(
                             // level, new version: bottom, quests, new tasks, spin, supplies
                             UnlockCase{1, false, false, false, false, false, false},
                             UnlockCase{2, false, false, false, false, false, false},
                             UnlockCase{3, false, true, false, false, false, false},
                             UnlockCase{7, true, true, false, false, false, false},
                             UnlockCase{8, false, true, true, false, false, false},
                             UnlockCase{8, true, true, false, false, false, true},
                             UnlockCase{9, false, true, true, false, true, false},
                             UnlockCase{10, true, true, false, true, true, true},
                             UnlockCase{10, false, true, true, false, true, false}),
                         [](const auto& param_info) {
                           // Levels 8 and 10 occur once per version, so the suffix is needed to
                           // keep the test names unique.
                           return "Level" + std::to_string(param_info.param.mainSceneMaxLevel) +
                                  (param_info.param.newQuestVersion ? "MedalSystem" : "Legacy");
                         });

TEST_F(GameStateManagerTest, UnlocksHoldInsideEventScenes) {
  // Level 9 is saved for the main scene first; spin stays open in the event scene because the rule
  // looks at that value and not at the current board.
  common.SetMaxPlaneLevelInMainScene(9);
  EnterScene("WarEventScene");
  EXPECT_TRUE(state.IsSpinUnlocked());
}

TEST_F(GameStateManagerTest, QuestVersionIsTheSavedCardRuleFlag) {
  state.SetUseNewQuestAndUpgradeVersion(true);
  EXPECT_TRUE(common.UseNewUpgradeCardRule());
  // Writing through the other manager must show up here as well, which proves that the state keeps
  // no copy of the flag.
  common.SetUseNewUpgradeCardRule(false);
  EXPECT_FALSE(state.UseNewQuestAndUpgradeVersion());
}

TEST_F(GameStateManagerTest, FreePlaneOfferIsSavedPerBoardAndAnnouncedEveryTime) {
  CountFreePlaneNotices();
  EXPECT_FALSE(state.IsFreePlaneValid());

  state.SetFreePlaneLevel(6);
  EXPECT_TRUE(state.IsFreePlaneValid());
  EXPECT_EQ(NativeDataManager::Instance().FreePlaneLevel(), 6);
  EnterScene("SpaceEventScene");
  // The event board has an offer of its own, still unset at -1, although the main board holds
  // level 6.
  EXPECT_EQ(state.FreePlaneLevel(), -1);
  EnterScene("MainScene");

  state.ChangeFreePlaneToInvailid();
  state.ChangeFreePlaneToInvailid();
  EXPECT_EQ(state.FreePlaneLevel(), GameStateManager::INVALID_FREE_PLANE);
  // One notice comes from setting level 6 and one from each of the two invalidations, even though
  // the second of them changes nothing.
  EXPECT_EQ(freePlaneNotices, 3);
}

TEST_F(GameStateManagerTest, WaitingBoxesAreSavedAsAJsonListAndEmptyAsNothing) {
  EXPECT_TRUE(state.CouldAddBoxUFO());
  state.SetWaitToPresentBox(std::vector<int>{7, 9});
  EXPECT_EQ(NativeDataManager::Instance().WaitToPresentPlane(), "[7,9]");
  // Two boxes are still waiting, so no further one may be added; emptying the list below opens the
  // way again.
  EXPECT_FALSE(state.CouldAddBoxUFO());

  state.SetWaitToPresentBox(std::vector<int>{});
  EXPECT_EQ(NativeDataManager::Instance().WaitToPresentPlane(), "");
  EXPECT_TRUE(state.CouldAddBoxUFO());
}

TEST_F(GameStateManagerTest, NoWaitingListIsRefusedAfterClearingTheField) {
  state.SetWaitToPresentBox(std::vector<int>{7});
  try {
    state.SetWaitToPresentBox(std::nullopt);
    // FAIL returns from the test, so the checks after the catch block run only when the exception
    // was thrown.
    FAIL() << "accepted no list";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "WaitToPresentBox can not be null");
  }
  EXPECT_FALSE(state.WaitToPresentBox().has_value());
  // The field is emptied before the throw but the save is not touched, so after a refusal memory
  // holds no list while the save still has [7].
  EXPECT_EQ(NativeDataManager::Instance().WaitToPresentPlane(), "[7]");
}

TEST_F(GameStateManagerTest, FreeBonusIsSavedAsJsonAndNeutralAfterASceneClear) {
  EXPECT_EQ(state.CurrentFreeBonus(), FreeBonusSaveModel{});
  // The start time lies above 2147483647, so the saved text also shows that it is not cut to a
  // signed 32-bit value.
  state.SetCurrentFreeBonus(FreeBonusSaveModel{4'102'444'800, 300, 2, 1});
  EXPECT_EQ(NativeDataManager::Instance().CurrentFreeBonus(),
            R"({"StartTime":4102444800,"Time":300,"Rate":2,"Type":1})");
  state.SetWaitToPresentBox(std::vector<int>{3});

  state.ClearDataForScene();

  // Neutral means a rate of 1, which multiplies nothing, and a type of -1 instead of 0.
  EXPECT_EQ(state.CurrentFreeBonus().Rate, 1);
  EXPECT_EQ(state.CurrentFreeBonus().Type, -1);
  EXPECT_FALSE(state.WaitToPresentBox().has_value());
  EXPECT_NE(NativeDataManager::Instance().CurrentFreeBonus(), "");  // clearing saves nothing
}

struct LanguageCase {
  const char* system;
  const char* game;
};

class GameLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(GameLanguage, FromTheSystemLanguage) {
  EXPECT_EQ(GameStateManager::LanguageForSystemLanguage(GetParam().system), GetParam().game);
}

// The three Chinese names share one game language, and Spanish and Unknown show the fallback to
// English.
INSTANTIATE_TEST_SUITE_P(Languages, GameLanguage,
                         testing::Values(LanguageCase{"ChineseSimplified", "Chinese"},
                                         LanguageCase{"ChineseTraditional", "Chinese"},
                                         LanguageCase{"Chinese", "Chinese"}, LanguageCase{"Japanese", "Japanese"},
                                         LanguageCase{"German", "German"}, LanguageCase{"French", "French"},
                                         LanguageCase{"Spanish", "English"}, LanguageCase{"Unknown", "English"}),
                         [](const auto& param_info) { return std::string(param_info.param.system); });

TEST(GameStateManagerSources, UiLanguageAndTopLevelComeFromTheirOwners) {
  GameStateManager& state = GameStateManager::Instance();
  EXPECT_TRUE(state.IsUseEnglishLan());
  // Without an installed source the language counts as English, but the top level has no fallback
  // and throws. Both checks have to come before the sources are set below.
  EXPECT_THROW((void)state.MaxPlaneLevel(), std::logic_error);

  GameStateManager::SetUiLanguageSource([] { return std::string("Japanese"); });
  GameStateManager::SetMaxPlaneLevelSource([] { return 60; });

  EXPECT_TRUE(state.IsUseJapaneseLanguage());
  EXPECT_FALSE(state.IsUseEnglishLan());
  EXPECT_FALSE(state.IsUseChineseLanguage());
  EXPECT_EQ(state.MaxPlaneLevel(), 60);
}

TEST(GameStateManagerDefaults, AsAtEveryStart) {
  GameStateManager& state = GameStateManager::Instance();
  EXPECT_EQ(state.HandheldVibrateMillSeconds, 10);
  EXPECT_EQ(state.CurrentOpenAirdropID, 1);
  // Zero means that no clock has written a corrected time yet.
  EXPECT_EQ(state.CurrentUTCTimeSeconds(), 0);
  EXPECT_FALSE(state.IsInAd);
  EXPECT_FALSE(state.IsSpinClose);
  EXPECT_FALSE(state.IsAdBoxInScene);
  state.AddNoAdTimeItem(3);
  state.AddNoAdTimeItem(3);
  state.AddNoAdTimeItem(1);
  // Level 3 was added twice and 1 last; the set drops the duplicate and sorts the rest.
  EXPECT_EQ(state.ShowNoAdTimeList(), (std::set<int>{1, 3}));
}

}  // namespace
