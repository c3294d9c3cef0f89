/*
 * Starts the game on damaged tables and configuration files and checks how it stops. A test copies
 * the assets, damages one file in the copy and then boots, because the damage has to be in place
 * before the game reads it. A failure must give exactly one message naming the file, the board
 * failure's exit status and an orderly quit. Two further cases cover a missing column, which is
 * tolerated, and an event board whose table fails only at the switch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "board/SceneSwitch.h"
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
  // The shipped root is noted before SetRoot replaces it, which works because shipped is declared,
  // and so initialised, ahead of assets. From here on resources resolve inside the copy, and the
  // tests' writes leave the shipped files alone.
  BrokenTableStartTest() : shipped(engine::Resources::Root()) {
    std::filesystem::copy(shipped, assets.Path(), std::filesystem::copy_options::recursive);
    engine::Resources::SetRoot(assets.Path());
  }
  ~BrokenTableStartTest() override {
    // The exit status and the resource root outlive the fixture, so both are put back for the next
    // test. This body runs before the members are destroyed, so the root no longer points at the
    // temporary folder when that goes.
    engine::Application::SetExitStatus(0);
    engine::Resources::SetRoot(shipped);
  }

  // Takes the name as the messages give it, without extension: "CsvData/Main/Guide" becomes
  // Guide.csv in that folder of the copy.
  std::filesystem::path Table(const std::string& path) const { return assets.Path() / (path + ".csv"); }
  std::string Read(const std::string& path) const {
    // Binary mode keeps the line endings as they are, so an edit changes nothing but the text it
    // replaces.
    std::ifstream in(Table(path), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(const std::string& path, const std::string& text) const {
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before the game boots.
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
  // A shorthand into messages, which has to be declared first for the reference to bind to a
  // constructed object.
  std::vector<std::string>& told = messages.texts;
};

struct BrokenTable {
  const char* name;
  const char* table;
  std::function<std::string(std::string)> breakIt;  // the file's text, broken; "" deletes the file
  std::vector<std::string> says;                     // parts of the message
};

// Lets the test framework print a case by its name; without it the struct would appear as raw
// bytes.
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

  // Stops here unless there is exactly one message, since the lines below read the first one.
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
                    {"CsvData/Main/UserLevelData", "could not be loaded"}},
        BrokenTable{"EarningsThatOverflow", "CsvData/Main/PlaneInfo",
                    [](std::string text) { return text.replace(text.find(",0.1,"), 5, ",99999999999999999999999,"); },
                    {"CsvData/Main/PlaneInfo", "line 3", "earnings"}},
        BrokenTable{"NegativeEarnings", "CsvData/Main/PlaneInfo",
                    [](std::string text) { return text.replace(text.find(",0.1,"), 5, ",-2147483648,"); },
                    {"CsvData/Main/PlaneInfo", "line 3", "earnings"}},
        BrokenTable{"NegativePrice", "CsvData/Main/PlaneLevelData",
                    [](std::string text) { return text.replace(text.find(",1000,"), 6, ",-1000,"); },
                    {"CsvData/Main/PlaneLevelData", "line 3", "plane_price"}},
        BrokenTable{"LevelZero", "CsvData/Main/PlaneInfo",
                    [](std::string text) { return text.replace(text.find("\n1,Paper"), 2, "\n0"); },
                    {"CsvData/Main/PlaneInfo", "line 3", "plane_level"}},
        BrokenTable{"TutorialShortRow", "CsvData/Main/Guide",
                    [](std::string text) {
                      const std::size_t row = text.find('\n', text.find('\n', text.find('\n') + 1) + 1) + 1;
                      return text.replace(row, text.find('\n', row) - row, "x,y,z");
                    },
                    {"CsvData/Main/Guide", "line 4"}},
        BrokenTable{"TrackColourNotANumber", "CsvData/Main/TrackColor",
                    [](std::string text) { return text.replace(text.find("90,200,250"), 2, "red"); },
                    {"CsvData/Main/TrackColor", "line 4", "R"}},
        BrokenTable{"QuickBuyNotANumber", "CsvData/Main/QuickBuyPlane",
                    [](std::string text) { return text.replace(text.find("\n2,1"), 4, "\n2,two"); },
                    {"CsvData/Main/QuickBuyPlane", "line 4", "quick_buy_plane_level"}}),
    [](const testing::TestParamInfo<BrokenTable>& param) { return std::string(param.param.name); });

// The configuration files the game cannot play without, damaged.
struct BrokenConfig {
  const char* name;
  const char* file;  // below the assets folder, with its extension
  const char* text;
  std::vector<std::string> says;
};

void PrintTo(const BrokenConfig& c, std::ostream* out) { *out << c.name; }

class BrokenConfigAtStart : public BrokenTableStartTest, public testing::WithParamInterface<BrokenConfig> {};

TEST_P(BrokenConfigAtStart, IsToldWithItsNameAndTheGameStopsWithAFailure) {
  // Replaces the whole file before the boot; the stream closes with this statement.
  std::ofstream(assets.Path() / GetParam().file, std::ios::binary | std::ios::trunc) << GetParam().text;

  // As the app starts: the scene is the first to reach the save.
  ASSERT_TRUE(host.Boot("MainScene"));
  host.Step(5);

  ASSERT_EQ(told.size(), 1u);
  for (const std::string& part : GetParam().says) EXPECT_NE(told[0].find(part), std::string::npos) << told[0];
  EXPECT_EQ(engine::Application::ExitStatus(), BoardBuildFailure::EXIT_STATUS);
  EXPECT_TRUE(host.runtime().HasQuit()) << "the orderly stop";
}

// The cases cover JSON that breaks off, valid JSON with an empty point list, an empty file and a
// key text of five letters. The expected names carry no extension, unlike the file names.
INSTANTIATE_TEST_SUITE_P(
    Configs, BrokenConfigAtStart,
    testing::Values(BrokenConfig{"TrackNotJson", "Config/Track.json", R"({"pathPointList": [)", {"Config/Track"}},
                    BrokenConfig{"TrackWithoutPoints", "Config/Track.json", R"({"pathPointList": []})",
                                 {"Config/Track"}},
                    BrokenConfig{"EmptyAppConfig", "Config/app_config.ini", "", {"Config/app_config"}},
                    BrokenConfig{"ShortSaveKey", "Config/app_config.ini",
                                 "[save_store]\ndefault_key_text=short\niv=AAAAAAAAAAAAAAAAAAAAAA==\n",
                                 {"Config/app_config"}}),
    [](const testing::TestParamInfo<BrokenConfig>& param) { return std::string(param.param.name); });

TEST_F(BrokenTableStartTest, ATableThatLacksAColumnStillBuildsTheBoard) {
  std::string text = Read("CsvData/Main/PlaneLevelData");
  // Renames the heading and keeps the values, so the rows still have their full number of fields
  // and the column merely cannot be found by its name.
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
  // The main board reads its own folder, so the damaged event table must go unnoticed until the
  // switch below.
  ASSERT_TRUE(told.empty());

  SceneSwitch::SwitchSences(LevelManager::LevelId::level_2);
  // The switch takes several frames, so the loop steps until the game quits and gives up after 300
  // frames; the checks below then fail.
  for (int frame = 0; frame < 300 && !host.runtime().HasQuit(); ++frame) host.Step();

  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("CsvData/EventSpace/PlaneLevelData"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("line 3"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("plane_level"), std::string::npos) << told[0];
  EXPECT_EQ(engine::Application::ExitStatus(), BoardBuildFailure::EXIT_STATUS);
  EXPECT_TRUE(host.runtime().HasQuit());
}

}  // namespace
