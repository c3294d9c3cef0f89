/*
 * Checks how the table of sound clips is filled from a folder, from JSON and from a named asset,
 * and that bad input leaves entries out with a logged error instead of failing.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClipTable.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"

using engine::AudioClipTable;

namespace {

// Names are file names without their extension and are matched by case. A folder that does not
// exist gives an empty table.
TEST(AudioClipTable, AFolderGivesEverySoundFileByItsName) {
  const AudioClipTable table = AudioClipTable::FromFolder("Sound");
  const engine::AudioClip* clip = table.Find("ButtonPress");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->assetPath, "Sound/ButtonPress");
  EXPECT_TRUE(std::filesystem::exists(clip->file));
  EXPECT_EQ(table.Find("buttonpress"), nullptr);
  EXPECT_EQ(AudioClipTable::FromFolder("NoSuchFolder").Size(), 0u);
}

// A key need not match its file's name. A missing file and a value that is not a string are each
// logged and skipped, which leaves one entry of three.
TEST(AudioClipTable, ATableMapsNamesToAssetsAndLeavesOutMissingFiles) {
  engine::LogCapture capture;
  const AudioClipTable table = AudioClipTable::FromJson(engine::JsonText::Parse(
      R"({"FreeBounsShow": "Sound/FreeUpgrade", "Gone": "Sound/NoSuchFile", "Bad": 3})"));
  ASSERT_NE(table.Find("FreeBounsShow"), nullptr);
  EXPECT_EQ(table.Find("FreeBounsShow")->file.stem(), "FreeUpgrade");
  EXPECT_EQ(table.Find("Gone"), nullptr);
  EXPECT_EQ(table.Size(), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "Sound/NoSuchFile"));
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "\"Bad\""));
}

TEST(AudioClipTable, AMissingTableAssetIsAnEmptyTable) {
  engine::LogCapture capture;
  EXPECT_EQ(AudioClipTable::Load("Config/NoSuchTable").Size(), 0u);
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "Config/NoSuchTable"));
}

}  // namespace
