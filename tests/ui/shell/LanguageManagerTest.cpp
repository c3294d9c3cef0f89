/*
 * Checks which language the game picks from the device's locale and that a stored choice wins over
 * the device later. Each test sets the locale, adds a LanguageManager component and reads the
 * result from Localization and GameStateManager.
 */
#include "ui/shell/LanguageManager.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Localization.h"
#include "support/SaveStoreFixture.h"

namespace {
using engine::Localization;

class LanguageManagerTest : public testing_support::SaveStoreFixture {
 protected:
  LanguageManagerTest() {
    // The row ends in a comma, so the Japanese cell is empty; the fallback test relies on that.
    EXPECT_TRUE(Localization::LoadCsv("KEY,English,Chinese,French,German,Japanese\nPlay,Play,开始,Jouer,Spielen,\n"));
  }

  static void StartOnDevice(const char* locale) {
    ::setenv("LC_ALL", locale, 1);
    // The locale is set before the component is added, because the component chooses the language
    // as it starts.
    engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
  }

  GameStateManager& state = GameStateManager::Instance();
};

TEST_F(LanguageManagerTest, ATraditionalChineseDeviceSpeaksChinese) {
  StartOnDevice("zh_TW.UTF-8");
  EXPECT_EQ(Localization::Language(), "Chinese");
  EXPECT_EQ(Localization::Get("Play"), "开始");
  EXPECT_TRUE(state.IsUseChineseLanguage());
  EXPECT_FALSE(state.IsUseEnglishLan());
}

TEST_F(LanguageManagerTest, APortugueseDeviceSpeaksEnglish) {
  StartOnDevice("pt_BR.UTF-8");
  EXPECT_EQ(Localization::Language(), "English");
  EXPECT_TRUE(state.IsUseEnglishLan());
}

TEST_F(LanguageManagerTest, AJapaneseDeviceFallsBackToEnglishTextsWhereTheTableHasNone) {
  StartOnDevice("ja_JP.UTF-8");
  EXPECT_TRUE(state.IsUseJapaneseLanguage());
  EXPECT_EQ(Localization::Get("Play"), "Play");
}

TEST_F(LanguageManagerTest, TheLanguageIsChosenOncePerProcessAndRemembered) {
  StartOnDevice("de_DE.UTF-8");
  EXPECT_EQ(Localization::Get("Play"), "Spielen");
  EXPECT_EQ(engine::Prefs::Instance().GetString(Localization::kStoreKey), "German");

  // The second start sees the same German device, so staying on French shows that the device is
  // not consulted again.
  Localization::SetLanguage("French");
  StartOnDevice("de_DE.UTF-8");
  EXPECT_EQ(Localization::Language(), "French");
}

}  // namespace
