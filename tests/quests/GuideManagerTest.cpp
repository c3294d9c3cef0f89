/*
 * Checks the life of the tutorial as a whole: what a first start saves, which saved versions or
 * maps switch it off, where a restart resumes, and how steps end, hold and close. Saved data is
 * put in place before StartGame, which decides from it whether the tutorial runs. After that the
 * tests call the sequencer directly: CheckGuideEnter starts a group, CheckGuideStepsEnd ends the
 * current step, and GuideNext releases a held one. On the way a step's saved state goes from
 * NoShow through InShow to HadShow.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "quests/GuideConst.h"
#include "quests/GuideID.h"
#include "ui/GameUIUtils.h"

namespace guide_testing {
namespace {

using Varkel::WindowID;

// Entering this group leads to step 15, and the tests below walk it to its last step, 19.
constexpr int kSpeedUpGroup = GuideConst::SPEED_UP;

class GuideManagerTest : public GuideFixture {};

TEST_F(GuideManagerTest, AFreshStoreSavesEveryStepAsNeverShownAndTheSplashStartsTheOpeningTutorial) {
  StartGame();

  EXPECT_EQ(CommonDataManager::Instance().GuideVersionCode(), "v1.1.0");
  const engine::Json saved = engine::JsonText::Parse(SavedMapText());
  ASSERT_TRUE(saved.is_object());
  // Ids 1 to 58 without 56.
  EXPECT_EQ(saved.size(), 57u);
  EXPECT_FALSE(saved.contains("56"));
  EXPECT_EQ(saved.begin().key(), "1");
  // Compared as text, so the order of the three members and the compact form count as well.
  EXPECT_EQ(engine::JsonText::Write(saved["20"]), R"({"NoShow":true,"InShow":false,"HadShow":false})");
  ASSERT_TRUE(WaitForStep(1));
  EXPECT_TRUE(OverlayShown());
  // A step is saved as being shown as soon as it begins, not when it ends. That is what lets a
  // restart find it again.
  EXPECT_EQ(SavedState(1), "InShow");
  EXPECT_EQ(SavedState(2), "NoShow");
  EXPECT_FALSE(Sequencer().HadShowGuideView());
  EXPECT_FALSE(Sequencer().HadShowInitGuideView());
}

// One start of the game: the two versions found in the save and whether the tutorial must then be
// off. An empty version is not written at all.
struct VersionCase {
  const char* name;
  std::string savedGuideVersion;
  std::string installVersion;
  bool tutorialOff;
};

class GuideVersionGateTest : public GuideFixture, public testing::WithParamInterface<VersionCase> {};

// The data version decides first. An install version of 1.11.0 beside a saved v1.1.0 keeps the
// tutorial, while 1.11.0 with no data version turns it off. A data version of v1.0.9 turns it off
// even on 1.12.0.
TEST_P(GuideVersionGateTest, SwitchesTheTutorialOffOnlyForAnotherDataVersionOrAnOlderInstallWithoutOne) {
  const VersionCase& gate = GetParam();
  CommonDataManager& saved = CommonDataManager::Instance();
  if (!gate.savedGuideVersion.empty()) saved.SetGuideVersionCode(gate.savedGuideVersion);
  if (!gate.installVersion.empty()) saved.SetVersionCode(gate.installVersion);

  StartGame();
  host.RunFor(1.0);

  EXPECT_EQ(Sequencer().HadShowGuideView(), gate.tutorialOff);
  EXPECT_EQ(Sequencer().HadShowInitGuideView(), gate.tutorialOff);
  EXPECT_EQ(saved.IsFreeBonusGuideShowed(), gate.tutorialOff);
  EXPECT_EQ(OverlayShown(), !gate.tutorialOff);
  // Asks for a lesson outside the opening as well, since the gate has to close all groups and not
  // just the first.
  EXPECT_EQ(Sequencer().CheckGuideEnter(kSpeedUpGroup), !gate.tutorialOff);
  // A version that was already saved is kept, even one that switched the tutorial off. Only a
  // missing one is filled in.
  EXPECT_EQ(saved.GuideVersionCode(), gate.savedGuideVersion.empty() ? "v1.1.0" : gate.savedGuideVersion);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, GuideVersionGateTest,
    testing::Values(VersionCase{"FreshInstall", "", "", false},
                    VersionCase{"SameDataVersion", "v1.1.0", "1.12.0", false},
                    VersionCase{"OlderInstallThatSavedTheDataVersion", "v1.1.0", "1.11.0", false},
                    VersionCase{"AnotherDataVersion", "v1.0.9", "1.12.0", true},
                    VersionCase{"OlderInstallWithoutADataVersion", "", "1.11.0", true}),
    [](const testing::TestParamInfo<VersionCase>& gate) { return std::string(gate.param.name); });

// Runs once, outside the list of cases, and so must not call GetParam.
TEST_F(GuideVersionGateTest, AnOffTutorialAlsoEndsTheFreeBonusOfferAndTheNewPlaneMark) {
  CommonDataManager& saved = CommonDataManager::Instance();
  saved.SetVersionCode("1.11.0");
  // Set to true first, so that the check below can tell a cleared mark from one that was never
  // set.
  saved.SetIsNewPlaneTipShow(true);

  StartGame();

  EXPECT_TRUE(saved.IsFreeBonusGuideShowed());
  EXPECT_FALSE(saved.IsNewPlaneTipShow());
}

struct SavedMapCase {
  const char* name;
  std::string text;
};

// Each case is a saved map text that the game must refuse.
class GuideSavedMapTest : public GuideFixture, public testing::WithParamInterface<SavedMapCase> {};

TEST_P(GuideSavedMapTest, AMapThatLacksAStepOrDoesNotReadSwitchesTheTutorialOffAndStaysAsItWas) {
  CommonDataManager::Instance().SetGuideStateDic_S(GetParam().text);

  StartGame();
  host.RunFor(1.0);

  EXPECT_TRUE(Sequencer().HadShowGuideView());
  EXPECT_FALSE(OverlayShown());
  // The text must come back unchanged, character for character: a refused map is neither repaired
  // nor replaced by a fresh one.
  EXPECT_EQ(SavedMapText(), GetParam().text);
}

// The texts fail in different ways: valid but with one step only, cut off inside a word, valid but
// an array, and a text where a truth value belongs.
INSTANTIATE_TEST_SUITE_P(
    Maps, GuideSavedMapTest,
    testing::Values(SavedMapCase{"MissingSteps", R"({"1":{"NoShow":true,"InShow":false,"HadShow":false}})"},
                    SavedMapCase{"NotJson", R"({"1":{"NoShow":tr)"},
                    SavedMapCase{"NotAnObject", "[1,2,3]"},
                    SavedMapCase{"WrongMember", R"({"1":{"NoShow":"yes","InShow":false,"HadShow":false}})"}),
    [](const testing::TestParamInfo<SavedMapCase>& map) { return std::string(map.param.name); });

// The map as a restart finds it: steps 1 and 2 done, 3 shown when the app
// stopped, the rest never shown, and an id the table no longer holds.
std::string MapStoppedInStepThree() {
  engine::Json map = engine::Json::object();
  for (int id = 1; id <= 58; ++id) {
    if (id == 56) continue;
    // A new state counts as never shown, so ids from 4 on need no further line.
    GuideStateModel state;
    if (id <= 2) state = GuideStateModel::Done();
    if (id == 3) state = GuideStateModel::Shown();
    map[std::to_string(id)] = state.ToJson();
  }
  // Added last, so that the restart test can look for it at the end of the map.
  map["99"] = GuideStateModel::Done().ToJson();
  return engine::JsonText::Write(map);
}

TEST_F(GuideManagerTest, ARestartMidStepShowsThatStepAgainFromItsStartAndKeepsUnknownIds) {
  CommonDataManager::Instance().SetGuideStateDic_S(MapStoppedInStepThree());

  StartGame();

  // Steps 1 and 2 are passed over as done. Step 3 was only being shown, which counts as
  // unfinished, so it is the one to resume.
  ASSERT_TRUE(WaitForStep(static_cast<int>(_GuideID::BuyPlane_1)));
  EXPECT_EQ(SavedState(1), "HadShow");
  EXPECT_EQ(SavedState(3), "InShow");
  const engine::Json saved = engine::JsonText::Parse(SavedMapText());
  ASSERT_TRUE(saved.contains("99"));
  EXPECT_EQ(saved.back(), GuideStateModel::Done().ToJson()) << "kept in its place, at the end";
}

class GuideEndTest : public GuideFixture {
 protected:
  // The speed-up lesson running at its first line, the opening tutorial
  // done.
  void StartSpeedUpLesson() {
    StartGame();
    ASSERT_TRUE(WaitForStep(1));
    // Step 1 is on screen at this point, so the lesson starts as a switch from a running step and
    // not from an idle sequencer.
    ASSERT_TRUE(Sequencer().CheckGuideEnter(kSpeedUpGroup, true));
    ASSERT_TRUE(WaitForStep(15));
  }
  // The id may be that of the step or of its group. The wait for the next step is part of the
  // check, so this suits only steps whose successor needs no window closed first.
  void EndAndWait(int id, bool hold, int next) {
    Sequencer().CheckGuideStepsEnd(id, hold, false);
    ASSERT_TRUE(WaitForStep(next)) << "ending with " << id << " should lead to step " << next;
  }
  // The speed-up lesson's diamonds come in the reward window; its last line
  // waits on the main screen until that window has gone.
  void CloseTheLessonsRewardWindow() {
    // The reward window gets a second to come up. By then the next step is current but held back,
    // and closing the queue lets it begin.
    host.RunFor(1.0);
    EXPECT_TRUE(Sequencer().IsStepWaitingForMainScreen()) << "the line would stand over the reward window";
    CloseQueuedWindows();
  }
};

TEST_F(GuideEndTest, EndsTheCurrentStepByItsOwnIdOrItsGroupsAndIgnoresALaterStep) {
  StartSpeedUpLesson();

  // Step 15 is current, so the end of 16 comes too early. The wait gives a wrong advance time to
  // show.
  Sequencer().CheckGuideStepsEnd(16, false, false);
  host.RunFor(1.5);
  EXPECT_EQ(Sequencer().CurrentGuide(), 15);
  EXPECT_EQ(SavedState(15), "InShow");

  // The same kind of end, named once by the group and then, for step 16, by the step's own id.
  EndAndWait(kSpeedUpGroup, false, 16);
  EXPECT_EQ(SavedState(15), "HadShow");
  EndAndWait(16, false, 17);
  EXPECT_EQ(SavedState(16), "HadShow");
}

TEST_F(GuideEndTest, AHoldWaitsOnTheEndedStepUntilGuideNextNamesIt) {
  StartSpeedUpLesson();
  EndAndWait(kSpeedUpGroup, false, 16);
  EndAndWait(16, false, 17);
  EndAndWait(17, false, 18);

  // With the hold set, the step is saved as done at once, yet it stays current and the sequencer
  // pauses. Only GuideNext with the same id moves on.
  Sequencer().CheckGuideStepsEnd(18, true, false);
  host.RunFor(1.0);
  EXPECT_TRUE(Sequencer().IsPause());
  EXPECT_EQ(Sequencer().CurrentGuide(), 18);
  EXPECT_EQ(SavedState(18), "HadShow");
  // Either place will do: the reward may already be on screen or still stand in the queue.
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_ObtainTipViw) ||
              !GameUIUtils::WindowsQueue().empty())
      << "with no cut scene on screen the lesson's diamonds go to the reward window";
  Sequencer().CheckGuideStepsEnd(kSpeedUpGroup, false, false);
  Sequencer().GuideNext(17);
  host.RunFor(1.0);
  EXPECT_EQ(Sequencer().CurrentGuide(), 18) << "neither a second end nor another id moves a held tutorial on";

  Sequencer().GuideNext(18);
  // The pause ends within the call, but step 19 still has to wait for the reward window.
  EXPECT_FALSE(Sequencer().IsPause());
  CloseTheLessonsRewardWindow();
  ASSERT_TRUE(WaitForStep(19));
}

TEST_F(GuideEndTest, TheLastStepClosesTheOverlayAndADoneGroupDoesNotStartAgain) {
  StartSpeedUpLesson();
  // Leads from 15 to 18. The end of 18 is written out below because step 19 does not begin until
  // the reward window is closed.
  for (int id = 15; id < 18; ++id) EndAndWait(id, false, id + 1);
  Sequencer().CheckGuideStepsEnd(18, false, false);
  CloseTheLessonsRewardWindow();
  ASSERT_TRUE(WaitForStep(19));

  Sequencer().CheckGuideStepsEnd(19, false, false);
  ASSERT_TRUE(RunUntil([] { return !OverlayShown(); }));
  // No step is current any more.
  EXPECT_EQ(Sequencer().CurrentGuide(), -1);
  EXPECT_TRUE(Sequencer().IsCloseEnded());

  EXPECT_FALSE(Sequencer().CheckGuideEnter(kSpeedUpGroup, true));
  // Two frames, in which a wrongly restarted lesson would bring the overlay back.
  host.Step(2);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(Sequencer().HadShowGuideView()) << "finishing every group sets no flag";
}

TEST_F(GuideEndTest, TheFinishedFlagMakesEveryEntryInert) {
  StartSpeedUpLesson();
  // Set in the middle of a lesson: the running step is neither ended nor taken away, it just no
  // longer reacts, and no other group can start.
  Sequencer().SetHadShowGuideView(true);

  Sequencer().CheckGuideStepsEnd(kSpeedUpGroup, false, false);
  host.RunFor(1.0);
  EXPECT_EQ(Sequencer().CurrentGuide(), 15);
  EXPECT_FALSE(Sequencer().CheckGuideEnter(GuideConst::FREE_BONUS, true));
  EXPECT_FALSE(Sequencer().CheckGuideLogic(nullptr, SourceOperate::BuyPlane, {}));
  EXPECT_EQ(SavedState(GuideConst::FREE_BONUS), "NoShow");
}

TEST_F(GuideEndTest, UnknownGroupsAndStepsChangeNothing) {
  StartSpeedUpLesson();

  // Id 56 belongs to no step. The free bonus group below does exist, but it is not the one
  // running, so its end is ignored too.
  EXPECT_FALSE(Sequencer().CheckGuideEnter(56, true));
  Sequencer().CheckGuideStepsEnd(56, false, false);
  Sequencer().CheckGuideStepsEnd(GuideConst::FREE_BONUS, false, false);
  host.RunFor(1.0);

  EXPECT_EQ(Sequencer().CurrentGuide(), 15);
  // Any step of a group leads to the group's constant, not only its first, and an unknown id gives
  // -1.
  EXPECT_EQ(GuideManager_S::GetGuideIDConstById(13), GuideConst::ENTER_GAME);
  EXPECT_EQ(GuideManager_S::GetGuideIDConstById(49), GuideConst::SUPPLIES);
  EXPECT_EQ(GuideManager_S::GetGuideIDConstById(56), -1);
}

}  // namespace
}  // namespace guide_testing
