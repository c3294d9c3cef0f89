/*
 * Loads the save store settings from the shipped configuration and from broken ones written to a
 * temporary folder. Load has to accept the first and refuse the others with an error that names
 * what is wrong without quoting the key or the iv.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/crypto/Base64.h"
#include "engine/resource/Resources.h"
#include "foundation/save/SaveStoreSettings.h"
#include "support/TempDir.h"

namespace {

TEST(SaveStoreSettings, ShippedConfigurationHoldsAUsableKeyAndIv) {
  const SaveStoreSettings settings = SaveStoreSettings::Load();
  EXPECT_EQ(settings.defaultKeyText.size(), 32u);
  // The iv is kept as Base64 text: 24 characters stand for 18 bytes, less two for the padding,
  // which leaves 16.
  EXPECT_EQ(engine::Base64::Decode(settings.initialisationVector).size(), 16u);
}

struct BrokenConfigCase {
  const char* name;
  const char* text;
  const char* complaint;
};

class BrokenSaveStoreSettings : public testing::TestWithParam<BrokenConfigCase> {};

TEST_P(BrokenSaveStoreSettings, AreRefusedWithoutShowingTheValues) {
  testing_support::TempDir assets;
  std::filesystem::create_directories(assets.Path() / "Config");
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // Load reads it.
  std::ofstream(assets.Path() / "Config" / "app_config.ini") << GetParam().text;
  engine::Resources::SetRoot(assets.Path());

  try {
    SaveStoreSettings::Load();
    FAIL() << "accepted";
  } catch (const std::runtime_error& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(GetParam().complaint), std::string::npos) << message;
    // This and the next fragment begin the key and iv values of the cases below, so a message
    // quoting either value is caught.
    EXPECT_EQ(message.find("0123456789abcdef"), std::string::npos) << message;
    EXPECT_EQ(message.find("ZmVkY2"), std::string::npos) << message;
  }
}

// ShortIv carries a full 32-character key, so that only its iv is left to complain about.
INSTANTIATE_TEST_SUITE_P(
    Configs, BrokenSaveStoreSettings,
    testing::Values(BrokenConfigCase{"NoSection", "[app_config]\nname = x\n", "default_key_text"},
                    BrokenConfigCase{"NoIv", "[save_store]\ndefault_key_text = 0123456789abcdef0123456789abcdef\n", "iv"},
                    BrokenConfigCase{"ShortKey",
                                     "[save_store]\ndefault_key_text = 0123456789abcdef\niv = ZmVkY2JhOTg3NjU0MzIxMA==\n",
                                     "32 characters"},
                    BrokenConfigCase{"ShortIv",
                                     "[save_store]\ndefault_key_text = 0123456789abcdef0123456789abcdef\niv = ZmVkY2\n",
                                     "24 characters"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
