/*
 * Checks the guide overlay's step objects against the guide tables and against a hand-written list
 * of what the special steps need. The fixture starts the game and waits for step 1, because the
 * tests read the live overlay instead of a file. They compare the step ids with the table, the
 * component types on each step object, the animation flags of neighbouring story lines, the texts
 * in every language, and the place of the targets over the main window's buttons.
 */
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "quests/BuyPlaneItemCtr.h"
#include "quests/ClickCloseSpeedUpCtr.h"
#include "quests/ClickDialyAirdropBoxBtn.h"
#include "quests/ClickRankCtr.h"
#include "quests/ClickStep.h"
#include "quests/ClickUpgradeAirlineLevelCtr.h"
#include "quests/CliclSuppliesBtnCtr.h"
#include "quests/CliclUpgradePageBtnCtr.h"
#include "quests/CostDiamondToSpeedUpCtr.h"
#include "quests/CutScenesView.h"
#include "quests/FreeBonusItemCtr.h"
#include "quests/IntroCtr.h"
#include "quests/IntroStep.h"
#include "quests/MergePlaneItemCtr.h"
#include "quests/MoveStep.h"
#include "quests/OpenBoxItemCtr.h"
#include "quests/PutPlaneItemCtr.h"
#include "quests/RetrunPlaneItemCtr.h"
#include "ui/GameUIUtils.h"

namespace guide_testing {
namespace {

enum class Kind { Tap, Drag, Story };

// The controller is held as a type_info so that the test can demand the exact class, where a
// dynamic_cast would also accept a derived one.
struct Expected {
  Kind kind;
  const std::type_info* controller;
  // Left at InVaild, the step's source is not compared at all.
  SourceOperate source = SourceOperate::InVaild;
};

// What each board and window-button step needs; every other step is a story
// line or a tap with the base controller.
std::map<int, Expected> Needs() {
  std::map<int, Expected> needs;
  for (int id : {8, 14, 40, 43}) needs[id] = {Kind::Drag, &typeid(PutPlaneItemCtr), SourceOperate::DragPlane};
  for (int id : {6, 13}) needs[id] = {Kind::Drag, &typeid(MergePlaneItemCtr), SourceOperate::DragPlane};
  for (int id : {3, 4, 39, 42}) needs[id] = {Kind::Tap, &typeid(BuyPlaneItemCtr), SourceOperate::BuyPlane};
  needs[10] = {Kind::Tap, &typeid(OpenBoxItemCtr), SourceOperate::OpenBox};
  needs[12] = {Kind::Tap, &typeid(RetrunPlaneItemCtr), SourceOperate::RetrunPlane};
  // From here on no source is given, so these steps are checked for their class and controller
  // alone.
  needs[17] = {Kind::Tap, &typeid(CostDiamondToSpeedUpCtr)};
  needs[18] = {Kind::Tap, &typeid(ClickCloseSpeedUpCtr)};
  needs[21] = {Kind::Tap, &typeid(FreeBonusItemCtr)};
  needs[23] = {Kind::Tap, &typeid(ClickRankCtr)};
  needs[48] = {Kind::Tap, &typeid(CliclSuppliesBtnCtr)};
  needs[49] = {Kind::Tap, &typeid(ClickDialyAirdropBoxBtn)};
  needs[52] = {Kind::Tap, &typeid(CliclUpgradePageBtnCtr)};
  needs[53] = {Kind::Tap, &typeid(ClickUpgradeAirlineLevelCtr)};
  return needs;
}

// Goes by the id's name: a step whose name contains "Intro" counts as a story line. Steps listed
// in Needs() are looked up there first, so their names do not matter.
bool IsStoryLine(int id) {
  const std::string name(GuideIDName(id));
  return name.find("Intro") != std::string::npos;
}

class GuideTemplateTest : public GuideFixture {
 protected:
  void SetUp() override {
    StartGame();
    // Once step 1 runs, the overlay exists, and the tests can use it without a null check.
    ASSERT_TRUE(WaitForStep(1));
  }
};

TEST_F(GuideTemplateTest, HoldsOneStepObjectPerTableStepWithTheKindAndControllerItNeeds) {
  std::set<int> tableSteps;
  for (const auto& [group, steps] : InstanceManager::Instance().CSVModelManager()->GuideStepModels()) {
    for (const auto& step : steps) tableSteps.insert(step->guide_id);
  }
  std::set<int> overlaySteps;
  // Starting from 0, the check asks for positive ids that rise strictly from one step to the next.
  int previous = 0;
  for (const auto& [id, step] : Overlay()->Steps()) {
    overlaySteps.insert(id);
    EXPECT_GT(id, previous) << "steps in id order";
    previous = id;
  }
  // Comparing whole sets catches both a table step without an object and an object without a table
  // step.
  EXPECT_EQ(overlaySteps, tableSteps);

  const std::map<int, Expected> needs = Needs();
  for (const auto& [id, ref] : Overlay()->Steps()) {
    GuideStep* step = ref.Get();
    ASSERT_NE(step, nullptr);
    const auto& components = step->gameObject().Components();
    auto* controller = step->gameObject().GetComponent<GuideItemCtr>();
    ASSERT_NE(controller, nullptr) << id;
    // Both components were taken from the same object, so the loop finds their positions in its
    // list. A step at position 1 with its controller at 2 passes; the reverse order fails.
    std::size_t stepIndex = 0, controllerIndex = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (components[i].get() == step) stepIndex = i;
      if (components[i].get() == controller) controllerIndex = i;
    }
    EXPECT_LT(stepIndex, controllerIndex) << id << ": the step before its controller";
    if (const auto need = needs.find(id); need != needs.end()) {
      const Kind kind = need->second.kind;
      EXPECT_TRUE(kind == Kind::Drag ? dynamic_cast<MoveStep*>(step) != nullptr
                                     : dynamic_cast<ClickStep*>(step) != nullptr)
          << id;
      // typeid on the dereferenced pointer gives the runtime class, so a step that carries a plain
      // GuideItcmCtr where a derived controller is needed fails here.
      EXPECT_EQ(typeid(*controller), *need->second.controller) << id;
      if (need->second.source != SourceOperate::InVaild) {
        EXPECT_EQ(controller->source, need->second.source) << id;
      }
    } else if (IsStoryLine(id)) {
      EXPECT_NE(dynamic_cast<IntroStep*>(step), nullptr) << id;
      EXPECT_EQ(typeid(*controller), typeid(IntroCtr)) << id;
    } else {
      EXPECT_NE(dynamic_cast<ClickStep*>(step), nullptr) << id;
      // The base controller itself is required: a special controller on a step missing from
      // Needs() fails, so a new one has to be added to that list.
      EXPECT_EQ(typeid(*controller), typeid(GuideItemCtr)) << id;
    }
  }
}

TEST_F(GuideTemplateTest, ConsecutiveStoryLinesOfAGroupShareThePanel) {
  for (const auto& [group, steps] : InstanceManager::Instance().CSVModelManager()->GuideStepModels()) {
    // Written as i + 1 < size because size() - 1 would wrap around for an empty group.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
      const int id = steps[i]->guide_id;
      const int next = steps[i + 1]->guide_id;
      if (!IsStoryLine(id) || !IsStoryLine(next)) continue;
      auto* line = Overlay()->StepOf(id)->gameObject().GetComponent<IntroCtr>();
      auto* following = Overlay()->StepOf(next)->gameObject().GetComponent<IntroCtr>();
      // Between two neighbouring lines, such as steps 1 and 2, the first must not play the panel
      // out and the second must not play it in, or the panel would leave and return between them.
      EXPECT_FALSE(line->isNeedEndAnim) << id;
      EXPECT_FALSE(following->isNeedStartAnim) << next;
    }
  }
}

TEST_F(GuideTemplateTest, EveryStoryLineAndCutSceneLabelIsWrittenInEachLanguage) {
  std::vector<std::string> keys;
  for (const auto& [id, step] : Overlay()->Steps()) {
    // The keys come from the steps that really carry a story controller, so a new story line is
    // covered without a change here.
    if (step.Get()->gameObject().GetComponent<IntroCtr>() != nullptr) keys.push_back("Guide_Descrip_" + std::to_string(id));
  }
  for (const char* state : {"SpeedUp", "Profit", "Box"}) keys.push_back(std::string(CutScenesView::CUTSCENE_LABEL_KEY) + state);
  const std::vector<std::string> languages = engine::Localization::Languages();
  ASSERT_EQ(languages.size(), 5u);
  for (const std::string& key : keys) {
    ASSERT_TRUE(engine::Localization::Exists(key)) << key;
    // The inner loop leaves the last language selected, so the first one has to be set again for
    // each key before its text is read.
    engine::Localization::SetLanguage(languages.front());
    const std::string english = engine::Localization::Get(key);
    EXPECT_FALSE(english.empty()) << key;
    for (std::size_t i = 1; i < languages.size(); ++i) {
      engine::Localization::SetLanguage(languages[i]);
      // A text that merely repeats the first language's wording counts as not translated.
      EXPECT_NE(engine::Localization::Get(key), english) << key << " in " << languages[i];
    }
  }
}

// Placeholders of the steps that point at a button of the main window.
TEST_F(GuideTemplateTest, EachPlaceholderLiesOnItsButtonOfTheMainWindow) {
  // Several steps may point at the same button: 3, 4, 39 and 42 share the buy button.
  const std::map<int, std::string> buttons = {
      {3, "BuyPlaneBtn"}, {4, "BuyPlaneBtn"}, {39, "BuyPlaneBtn"}, {42, "BuyPlaneBtn"}, {16, "_AdButton"},
      {31, "_ShopButton"}, {45, "_ShopButton"}, {28, "_StarBG"}, {55, "_TaskBtn"}};
  for (const auto& [id, name] : buttons) {
    engine::Transform* placeholder = Overlay()->StepOf(id)->transform().Find("Target");
    ASSERT_NE(placeholder, nullptr) << id;
    const auto* widget = Hud(name).GetComponent<engine::Widget>();
    ASSERT_NE(widget, nullptr) << name;
    const auto corners = widget->WorldCorners();
    // The box starts at the first corner and is widened by the others, so the result does not
    // depend on the order in which the corners come.
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const auto& corner : corners) {
      left = std::min(left, corner.x);
      right = std::max(right, corner.x);
      bottom = std::min(bottom, corner.y);
      top = std::max(top, corner.y);
    }
    const engine::Vec2 point = placeholder->WorldPosition();
    // The comparisons are strict: a target lying exactly on the button's edge counts as beside it.
    EXPECT_TRUE(left < point.x && point.x < right && bottom < point.y && point.y < top)
        << "step " << id << " points beside " << name;
  }
}

}  // namespace
}  // namespace guide_testing
