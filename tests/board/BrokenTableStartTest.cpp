#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/host/Application.h"
#include "engine/resource/Resources.h"
#include "foundation/scene/BoardBuildFailure.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "support/StartupFixture.h"
#include "support/TempDir.h"
#include "support/ToldMessages.h"

namespace {

// The real game over a copy of the shipped assets in which the test breaks
// one table; every message the host is asked to tell is kept and closed at
// once, as the headless host does.
class BrokenTableStartTest : public testing_support::StartupFixture {
 protected:
  BrokenTableStartTest() : shipped(engine::Resources::Root()) {
    std::filesystem::copy(shipped, assets.Path(), std::filesystem::copy_options::recursive);
    engine::Resources::SetRoot(assets.Path());
  }
  ~BrokenTableStartTest() override {
    engine::Application::SetExitStatus(0);
    engine::Resources::SetRoot(shipped);
  }

  std::filesystem::path Table(const std::string& path) const { return assets.Path() / (path + ".csv"); }
  std::string Read(const std::string& path) const {
    std::ifstream in(Table(path), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(const std::string& path, const std::string& text) const {
    std::ofstream(Table(path), std::ios::binary | std::ios::trunc) << text;
  }

  // Plays as an installation of a version before the medal system, whose
  // board reads the main folder's tables.
  void Start() {
    Boot("1.11.0");
    host.Step(5);
  }

  const std::filesystem::path shipped;
  testing_support::TempDir assets;
  testing_support::ToldMessages messages;
  std::vector<std::string>& told = messages.texts;
};

struct BrokenTable {
  const char* name;
  const char* table;
  std::function<std::string(std::string)> breakIt;  // the file's text, broken; "" deletes the file
  std::vector<std::string> says;                     // parts of the message
};

void PrintTo(const BrokenTable& c, std::ostream* out) { *out << c.name; }

class BrokenTableAtStart : public BrokenTableStartTest, public testing::WithParamInterface<BrokenTable> {};

TEST_P(BrokenTableAtStart, IsToldWithTheTableAndWhereAndTheGameStopsWithAFailure) {
  const BrokenTable& c = GetParam();
  const std::string text = c.breakIt(Read(c.table));
  if (text.empty()) {
    std::filesystem::remove(Table(c.table));
  } else {
    Write(c.table, text);
  }

  Start();

  ASSERT_EQ(told.size(), 1u);
  for (const std::string& part : c.says) EXPECT_NE(told[0].find(part), std::string::npos) << told[0];
  EXPECT_EQ(engine::Application::ExitStatus(), BoardBuildFailure::EXIT_STATUS);
  EXPECT_TRUE(host.runtime().HasQuit()) << "the orderly stop";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenTableAtStart,
    testing::Values(
        BrokenTable{"NotANumber", "CsvData/Main/PlaneLevelData",
                    [](std::string text) { return text.replace(text.find("7.95"), 4, "fast"); },
                    {"CsvData/Main/PlaneLevelData", "line 4", "per_circle_time"}},
        BrokenTable{"Truncated", "CsvData/Main/PlaneLevelData",
                    [](std::string text) { return text.substr(0, text.find("2,7.95") + 6); },
                    {"CsvData/Main/PlaneLevelData", "line 4"}},
        BrokenTable{"Missing", "CsvData/Main/UserLevelData", [](const std::string&) { return std::string(); },
                    {"CsvData/Main/UserLevelData", "could not be loaded"}}),
    [](const testing::TestParamInfo<BrokenTable>& param) { return std::string(param.param.name); });

TEST_F(BrokenTableStartTest, ATableThatLacksAColumnStillBuildsTheBoard) {
  std::string text = Read("CsvData/Main/PlaneLevelData");
  text.replace(text.find("merge_exp"), 9, "unknown_column");
  Write("CsvData/Main/PlaneLevelData", text);

  Start();

  EXPECT_TRUE(told.empty());
  EXPECT_EQ(engine::Application::ExitStatus(), 0);
  EXPECT_FALSE(host.runtime().HasQuit());
  EXPECT_NE(InstanceManager::Instance().UserDataManager(), nullptr);
}

TEST_F(BrokenTableStartTest, AnEventBoardWhoseTableFailsAtTheSwitchIsToldAndTheGameStops) {
  std::string text = Read("CsvData/EventSpace/PlaneLevelData");
  const std::size_t firstData = text.find('\n', text.find('\n') + 1) + 1;
  text.replace(firstData, text.find(',', firstData) - firstData, "one");
  Write("CsvData/EventSpace/PlaneLevelData", text);
  Start();
  ASSERT_TRUE(told.empty());

  LevelManager::Instance().SwitchSences(LevelManager::LevelId::level_2);
  for (int frame = 0; frame < 300 && !host.runtime().HasQuit(); ++frame) host.Step();

  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("CsvData/EventSpace/PlaneLevelData"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("line 3"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("plane_level"), std::string::npos) << told[0];
  EXPECT_EQ(engine::Application::ExitStatus(), BoardBuildFailure::EXIT_STATUS);
  EXPECT_TRUE(host.runtime().HasQuit());
}

}  // namespace
