/*
 * Checks the shipped localization table against the code and data that look texts up in it. Some
 * tests parse the table as CSV to judge its header, keys and cells, others go through the lookup
 * with a language selected. The selected language is shared state that outlasts a test, so a test
 * that depends on it sets it first. Toast constants and the boards' plane names serve as the lists
 * of texts that need a row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/resource/Resources.h"
#include "engine/ui/CsvReader.h"
#include "engine/ui/Localization.h"
#include "ui/LanguageConst.h"
#include "ui/LanguageStrUtil.h"
#include "ui/ToastConst.h"

namespace {
using engine::Localization;

TEST(LocalizationTable, HasTheGamesLanguagesAndEveryRowInEnglish) {
  const auto text = engine::Resources::LoadText(Localization::kTablePath);
  ASSERT_TRUE(text);
  const auto rows = engine::CsvReader::Parse(*text);
  ASSERT_FALSE(rows.empty());
  // The header fixes the column order: key in column 0, English in 1, then Chinese, French, German
  // and Japanese in 2 to 5. The plane name test relies on these positions.
  EXPECT_EQ(rows.front(), (std::vector<std::string>{"KEY", LanguageConst::English, LanguageConst::Chinese,
                                                     LanguageConst::French, LanguageConst::German,
                                                     LanguageConst::Japanese}));
  // Row 0 is the header, so texts start at row 1.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    // Stops the test on a short row, because the next checks index cells 0 and 1.
    ASSERT_GE(rows[r].size(), 2u) << "row " << r;
    EXPECT_FALSE(rows[r][0].empty()) << "row " << r;
    EXPECT_FALSE(rows[r][1].empty()) << rows[r][0];
  }
}

// A feature's unlock tip names the window its new button opens, in the words
// of that window's title.
TEST(LocalizationTable, EveryUnlockTipNamesTheWindowItsButtonOpensInEveryLanguage) {
  struct Tip {
    const char* tip;
    const char* windowTitle;
  };
  for (const char* language : {LanguageConst::English, LanguageConst::Chinese, LanguageConst::French,
                               LanguageConst::German, LanguageConst::Japanese}) {
    Localization::SetLanguage(language);
    for (const Tip& t : {Tip{"unlock_boosts", "BoostsView/Title"}, Tip{"unlock_spin", "SpinView/Content/Title"},
                         Tip{"unlock_quests", "MSTaskView/WindowAnima/Title/Label_title"},
                         Tip{"unlock_booster", "BoosterView/WindowAnima/Title/Label_title"}}) {
      // The title only has to occur somewhere inside the tip, so the words around it are free.
      // Both are looked up in the same language, so renaming a window in one language means
      // changing its tip there too.
      EXPECT_NE(Localization::Get(t.tip).find(Localization::Get(t.windowTitle)), std::string::npos)
          << language << ": \"" << Localization::Get(t.tip) << "\" does not name \"" << Localization::Get(t.windowTitle)
          << "\"";
    }
  }
  // Puts the shared language back after the loop, which ends on Japanese.
  Localization::SetLanguage(LanguageConst::English);
}

// A toast constant is both the key and the English text, so rewording one means changing the
// constant and the table's key and English cell together.
TEST(LocalizationTable, EveryToastShowsItsOwnTextInEnglish) {
  Localization::SetLanguage(LanguageConst::English);
  for (const char* toast :
       {ToastConst::NO_MORE_SPACE, ToastConst::NO_MORE_TRACK, ToastConst::GUIDE_REMIND, ToastConst::NO_VIDEO,
        ToastConst::PURCHASE_FAIL, ToastConst::RANK_LIST_REACH, ToastConst::CLICK_ACTIVITY_NOT_OPEN,
        ToastConst::UNLOCK_LEVEL_N, ToastConst::CLUB_FULL_DES, ToastConst::THE_BOX_IS_HELPED,
        ToastConst::THE_BOX_IS_MAX_HELPED, ToastConst::CAN_NOT_REQUEST_HELPED_BOX,
        ToastConst::REQUEST_HELP_BOX_NUM_TODAY_LIMIT, ToastConst::CHANGE_NAME_SUCCEEDED,
        ToastConst::CHANGE_NAME_FAILED, ToastConst::CHANGE_NAME_SENSITIVE, ToastConst::YOUR_FB_ID_HAS_BONDED,
        ToastConst::UNLOCK_EQUIP_LEVEL_TIP, ToastConst::UNLOCK_RANK_LEVEL_TIP, ToastConst::USER_ID_COPY_SUCCESSED,
        ToastConst::NO_HIGH_LEVEL_PLANE, ToastConst::NOT_ENOUGH_CARD_TO_LEVEL_UP,
        ToastConst::PAYMENT_DECLINED, ToastConst::PAYMENT_PENDING}) {
    // Equality alone could not tell a real row from a lookup that hands back an unknown key, so
    // the row's existence is checked as well.
    EXPECT_TRUE(Localization::Exists(toast)) << toast;
    EXPECT_EQ(Localization::Get(toast), toast);
  }
  Localization::SetLanguage(LanguageConst::German);
  // One lookup in another language shows that the key leads to a translation and not just to
  // itself.
  EXPECT_EQ(Localization::Get(ToastConst::CHANGE_NAME_FAILED), "Änderung fehlgeschlagen.");
}

// The plane names the shop, the unlock and the upgrade windows show come
// from the boards' plane tables; each has its row, filled in every language.
TEST(LocalizationTable, EveryPlaneOfEveryBoardHasItsNameInEveryLanguage) {
  const auto table = engine::CsvReader::Parse(*engine::Resources::LoadText(Localization::kTablePath));
  std::map<std::string, std::vector<std::string>> rows;
  // Indexes rows by their key cell. With a duplicate key the later row replaces the earlier one,
  // so only the last is examined.
  for (const auto& row : table) rows[row.front()] = row;
  const std::filesystem::path boards = std::filesystem::path(GAME_SOURCE_ASSETS_DIR) / "CsvData";
  int planes = 0;
  for (const auto& board : std::filesystem::directory_iterator(boards)) {
    const auto text = engine::Resources::LoadText("CsvData/" + board.path().filename().string() + "/PlaneInfo");
    // An entry of the folder without a PlaneInfo table is passed over and adds nothing to the
    // count.
    if (!text) continue;
    const auto planeRows = engine::CsvReader::Parse(*text);
    // Planes start at the third row, and the name is the second cell.
    for (std::size_t r = 2; r < planeRows.size(); ++r) {
      const std::string& name = planeRows[r].at(1);
      const auto it = rows.find("PlaneName/" + name);
      ASSERT_NE(it, rows.end()) << name << " of " << board.path().filename();
      // Six cells are the key and five languages. Asserting the count first keeps the column loop
      // below inside the row.
      ASSERT_EQ(it->second.size(), 6u) << name;
      // The English cell has to repeat the plane table's name exactly. "Biplane", for instance,
      // needs the key "PlaneName/Biplane" and "Biplane" in column 1.
      EXPECT_EQ(it->second[1], name);
      for (std::size_t column = 2; column < 6; ++column) EXPECT_FALSE(it->second[column].empty()) << name;
      ++planes;
    }
  }
  // Without a lower bound the test would pass with nothing checked if the folder held no readable
  // tables. A plane listed by several boards counts once for each.
  EXPECT_GE(planes, 60);

  Localization::SetLanguage(LanguageConst::German);
  EXPECT_EQ(LanguageStrUtil::PlaneName("Crop Duster"), "Sprühflugzeug");
  Localization::SetLanguage(LanguageConst::Japanese);
  EXPECT_EQ(LanguageStrUtil::PlaneName("Biplane"), "複葉機");
  // A name without a row comes back unchanged, without the key's prefix.
  EXPECT_EQ(LanguageStrUtil::PlaneName("Unlisted Prototype"), "Unlisted Prototype") << "kept as the table has it";
}

}  // namespace
