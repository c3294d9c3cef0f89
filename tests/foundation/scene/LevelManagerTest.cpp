/*
 * Boots a headless host on a named scene and checks which level LevelManager derives from that
 * name. The look-up stores its result in the shared LevelManager::Instance(), and the Is...
 * queries answer from that stored level rather than from the active scene. A test must therefore
 * call GetCurrentLevel after a scene change before the queries follow it. The last test covers the
 * opposite direction, from level to scene name.
 */
#include <gtest/gtest.h>

#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "foundation/scene/LevelManager.h"

namespace {

using LevelId = LevelManager::LevelId;

struct SceneLevelCase {
  const char* sceneName;
  LevelId level;
};

class LevelManagerTest : public testing::TestWithParam<SceneLevelCase> {};

TEST_P(LevelManagerTest, ActiveSceneNameGivesTheLevel) {
  engine::HeadlessHost host;
  const std::string name = GetParam().sceneName;
  // An empty name skips the boot, so the look-up runs with no scene loaded.
  if (!name.empty()) {
    host.runtime().Scenes().Register(name, [] {});
    ASSERT_TRUE(host.Boot(name));
  }

  EXPECT_EQ(LevelManager::Instance().GetCurrentLevel(), GetParam().level);
}

// The last three cases are the fallbacks to level_1: no scene, a name differing only in the case
// of its first letter, and an unrelated name.
INSTANTIATE_TEST_SUITE_P(EveryKindOfScene, LevelManagerTest,
                         testing::Values(SceneLevelCase{"MainScene", LevelId::level_1},
                                         SceneLevelCase{"SpaceEventScene", LevelId::level_2},
                                         SceneLevelCase{"WarEventScene", LevelId::level_3},
                                         SceneLevelCase{"RevolutionEventScene", LevelId::level_4},
                                         SceneLevelCase{"", LevelId::level_1},
                                         SceneLevelCase{"warEventScene", LevelId::level_1},
                                         SceneLevelCase{"Loading", LevelId::level_1}),
                         [](const auto& param_info) {
                           const std::string name = param_info.param.sceneName;
                           // GoogleTest refuses an empty parameter name.
                           return name.empty() ? std::string("Unnamed") : name;
                         });

TEST(LevelManager, QueriesAnswerFromTheLastLookUpUntilTheNextOne) {
  engine::HeadlessHost host;
  auto& scenes = host.runtime().Scenes();
  scenes.Register("WarEventScene", [] {});
  scenes.Register("MainScene", [] {});
  ASSERT_TRUE(host.Boot("WarEventScene"));
  LevelManager& levels = LevelManager::Instance();
  EXPECT_TRUE(levels.IsMainScene());  // nothing looked up yet

  ASSERT_EQ(levels.GetCurrentLevel(), LevelId::level_3);
  ASSERT_TRUE(scenes.LoadSceneNow("MainScene"));

  EXPECT_TRUE(levels.IsWarEvent());
  EXPECT_TRUE(levels.IsEventScene());
  EXPECT_FALSE(levels.IsMainScene());
  EXPECT_FALSE(levels.IsSpaceEvent());
  EXPECT_FALSE(levels.IsRevolutionEvent());

  // Called only for its side effect of refreshing the stored level.
  levels.GetCurrentLevel();
  EXPECT_TRUE(levels.IsMainScene());
  EXPECT_FALSE(levels.IsEventScene());
}

TEST(LevelManager, LevelNamesOfTheFourLevelsAndNoneOutside) {
  EXPECT_EQ(LevelManager::GetLevelName(LevelId::level_1), "MainScene");
  EXPECT_EQ(LevelManager::GetLevelName(LevelId::level_2), "SpaceEventScene");
  EXPECT_EQ(LevelManager::GetLevelName(LevelId::level_3), "WarEventScene");
  EXPECT_EQ(LevelManager::GetLevelName(LevelId::level_4), "RevolutionEventScene");
  EXPECT_EQ(LevelManager::GetLevelName(static_cast<LevelId>(0)), "");
  EXPECT_EQ(LevelManager::GetLevelName(static_cast<LevelId>(5)), "");
}

}  // namespace
