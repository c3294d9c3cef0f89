/*
 * Checks how the app's settings are found, kept and refused. A getter looks in [app_config] first
 * and then in the platform section; a good read is kept, while a failed one is tried again on the
 * next call. The fixture's tests share a temporary assets folder set as the resource root, and a
 * test must write its file there before calling a getter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/ini/IniFile.h"
#include "engine/resource/Resources.h"
#include "foundation/AppConfig.h"
#include "foundation/AppConfigError.h"
#include "support/TempDir.h"

namespace {

// Serves "Config/app_config" from a temporary assets folder.
class AppConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(assets.Path() / "Config");
    engine::Resources::SetRoot(assets.Path());
  }
  // The shipped configuration test uses no fixture and reads from whatever root is set, so the
  // root must go back to the game's own assets.
  void TearDown() override { engine::Resources::SetRoot(GAME_SOURCE_ASSETS_DIR); }

  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a getter reads it. Opening truncates the file, so a second call replaces the first
  // text.
  void WriteConfig(const std::string& text) { std::ofstream(assets.Path() / "Config" / "app_config.ini") << text; }

  testing_support::TempDir assets;
};

// The section name is spelled just as the lookup and its error messages spell it; changing it here
// alone would make every key missing. BossName is read from the key "name".
constexpr const char* kAllInPlatformSection =
    "[andoird_config]\n"
    "umengid = u1\nplatform = p1\nClientName = c1\nAppsFlyer = a1\nname = n1\npackagename = k1\n";

TEST_F(AppConfigTest, ReadsEveryKeyFromThePlatformSection) {
  WriteConfig(kAllInPlatformSection);
  EXPECT_EQ(AppConfig::UmengId(), "u1");
  EXPECT_EQ(AppConfig::Platform(), "p1");
  EXPECT_EQ(AppConfig::ClientName(), "c1");
  EXPECT_EQ(AppConfig::AppsFlyer(), "a1");
  EXPECT_EQ(AppConfig::BossName(), "n1");
  EXPECT_EQ(AppConfig::PackageName(), "k1");
}

TEST_F(AppConfigTest, TheDefaultSectionWins) {
  WriteConfig(std::string(kAllInPlatformSection) + "[app_config]\nClientName = from_default\n");
  EXPECT_EQ(AppConfig::ClientName(), "from_default");
  EXPECT_EQ(AppConfig::UmengId(), "u1");
}

TEST_F(AppConfigTest, AMissingKeyFailsEveryGetterCall) {
  WriteConfig("[andoird_config]\numengid = u1\nClientName = c1\nAppsFlyer = a1\nname = n1\npackagename = k1\n");
  // Only "platform" is missing, yet getters for other keys must fail with the same message,
  // because the keys are checked together. ClientName comes twice to show that an earlier failure
  // does not let a later call through.
  const std::function<const std::string&()> getters[] = {AppConfig::ClientName, AppConfig::UmengId,
                                                         AppConfig::PackageName, AppConfig::ClientName};
  for (const auto& getter : getters) {
    try {
      getter();
      ADD_FAILURE() << "a configuration without platform was accepted";
    } catch (const AppConfigError& e) {
      EXPECT_STREQ(e.what(), "andoird_config don`t have platform");
    }
  }
}

TEST_F(AppConfigTest, AMissingAssetNamesTheFirstKey) {
  // The inner catch checks the message and rethrows, so that the outer macro can check the type.
  // With no file written, the error names the first key checked, not the one asked for.
  EXPECT_THROW(
      {
        try {
          AppConfig::BossName();
        } catch (const AppConfigError& e) {
          EXPECT_STREQ(e.what(), "andoird_config don`t have umengid");
          throw;
        }
      },
      AppConfigError);
}

TEST_F(AppConfigTest, TheConfigurationIsReadOnce) {
  WriteConfig(kAllInPlatformSection);
  EXPECT_EQ(AppConfig::ClientName(), "c1");
  WriteConfig("[app_config]\nClientName = changed\n");
  EXPECT_EQ(AppConfig::ClientName(), "c1");
}

TEST_F(AppConfigTest, ABrokenConfigurationIsReadAgainOnceRepaired) {
  WriteConfig("[andoird_config]\numengid = u1\n");
  // The failure must not be remembered, or the repaired file below would never be read.
  EXPECT_THROW(AppConfig::UmengId(), AppConfigError);
  WriteConfig(kAllInPlatformSection);
  EXPECT_EQ(AppConfig::UmengId(), "u1");
}

TEST(AppConfig, GetBoolReadsCommonSpellings) {
  // Keys a, b and c are found in [app_config] although section x is asked for; d exists only in x.
  const engine::IniFile ini = engine::IniFile::Parse("[app_config]\na = True\nb = 0\nc = maybe\n[x]\nd = on\n");
  EXPECT_TRUE(AppConfig::GetBool(ini, "x", "a", false));
  EXPECT_FALSE(AppConfig::GetBool(ini, "x", "b", true));
  // The default stands in for a value that cannot be read as a bool, such as "maybe". It does not
  // cover a missing key: e throws.
  EXPECT_TRUE(AppConfig::GetBool(ini, "x", "c", true));
  EXPECT_TRUE(AppConfig::GetBool(ini, "x", "d", false));
  EXPECT_THROW(AppConfig::GetBool(ini, "x", "e", false), AppConfigError);
}

TEST(AppConfig, TheShippedConfigurationHasEveryKey) {
  EXPECT_FALSE(AppConfig::ClientName().empty());
  EXPECT_FALSE(AppConfig::UmengId().empty());
  EXPECT_FALSE(AppConfig::Platform().empty());
  EXPECT_FALSE(AppConfig::AppsFlyer().empty());
  EXPECT_FALSE(AppConfig::BossName().empty());
  EXPECT_FALSE(AppConfig::PackageName().empty());
}

}  // namespace
