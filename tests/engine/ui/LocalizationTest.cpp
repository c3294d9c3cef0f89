/*
 * Checks key lookup, language choice and change notices of Localization, and the CSV parsing of
 * CsvReader. Most tests read a table from the fixtures folder, which a lookup loads on demand from
 * the resource root. Localization is used through static calls, so the language and the store set
 * by a test are shared state and not members of the fixture.
 */
#include "engine/ui/Localization.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/resource/Resources.h"
#include "engine/ui/CsvReader.h"
#include "support/Fixtures.h"

namespace {
using engine::Localization;

struct LocalizedTable : testing::Test {
  LocalizedTable() { engine::Resources::SetRoot(testing_support::FixturesRoot() / "ui"); }
};

TEST_F(LocalizedTable, GetFallsBackAsTheGameExpects) {
  Localization::SetLanguage("Chinese");
  const struct {
    const char* language;
    const char* key;
    const char* text;
  } cases[] = {
      {"Chinese", "MainView/Play", "开始"},
      {"Japanese", "MainView/Play", "Play"},  // empty cell: the first column
      {"German", "MainView/Play", "Play"},    // no such column: the first column
      {"Chinese", "No/Such/Key", "No/Such/Key"},
      {"Chinese", "", ""},
      {"English", "SplitStr/Rank", "Rank #, \"top\""},
      {"English", "Multi", "Line one\nLine two"},
      {"English", "Escaped", "A\nB"},
  };
  // A lookup tries the cell of the current language, then the first language column, and finally
  // returns the key itself.
  for (const auto& c : cases) {
    Localization::SetLanguage(c.language);
    EXPECT_EQ(Localization::Get(c.key), c.text) << c.language << " " << c.key;
  }
  EXPECT_TRUE(Localization::Exists("Multi"));
  EXPECT_FALSE(Localization::Exists("multi"));
  // The list follows the order of the columns; choosing "German" above did not add it.
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "Chinese", "Japanese"}));
}

TEST_F(LocalizedTable, ALookupBeforeAnyLanguageUsesTheRememberedOneOrEnglish) {
  // The first function reads the remembered language and the second saves a choice; either may be
  // null. Here no language is set, so the lookup itself has to ask the reader.
  Localization::SetLanguageStore([] { return std::optional<std::string>("Chinese"); }, nullptr);
  EXPECT_EQ(Localization::Get("MainView/Play"), "开始");
  EXPECT_EQ(Localization::Language(), "Chinese");
}

TEST_F(LocalizedTable, WithoutAStoreTheFirstLookupIsInEnglishAndChoicesAreSaved) {
  std::vector<std::string> saved;
  Localization::SetLanguageStore(nullptr, [&](const std::string& l) { saved.push_back(l); });
  EXPECT_EQ(Localization::Language(), "English");
  Localization::SetLanguage("Japanese");
  // Falling back to English did not call the writer: only the explicit SetLanguage is saved.
  EXPECT_EQ(saved, std::vector<std::string>{"Japanese"});
}

// Its text stays empty until OnLocalize runs, so a test can tell whether a notice arrived.
class Shown : public engine::Component, public engine::Localizable {
 public:
  std::string text;
  void OnLocalize() override { text = Localization::Get("MainView/Play"); }
};

TEST_F(LocalizedTable, AChangeOfLanguageReachesEveryActiveLocalizer) {
  engine::HeadlessHost host;
  auto* on = engine::GameObject::Create("On")->AddComponent<Shown>();
  auto* off = engine::GameObject::Create("Off")->AddComponent<Shown>();
  off->gameObject().SetActive(false);
  int notices = 0;
  (void)Localization::OnLanguageChanged().Add([&] { ++notices; });
  Localization::SetLanguage("Chinese");
  EXPECT_EQ(on->text, "开始");
  // The inactive object is passed over when the language changes, so it still has its initial
  // text.
  EXPECT_EQ(off->text, "");
  Localization::SetLanguage("Chinese");
  // Setting the language that is already current is no change, hence one notice from two calls.
  EXPECT_EQ(notices, 1);
}

TEST_F(LocalizedTable, ABrokenTableKeepsTheOldOne) {
  engine::LogCapture log;
  // This lookup makes sure the good table is loaded before the bad one is offered, so there is
  // something to keep.
  EXPECT_EQ(Localization::Get("MainView/Play"), "Play");
  // A header with a key column but no language is refused before the current table is replaced.
  EXPECT_FALSE(Localization::LoadCsv("just a key column\n"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "language column"));
  EXPECT_EQ(Localization::Get("MainView/Play"), "Play");
}

TEST(LocalizationWithoutTable, EveryKeyStandsForItselfAndTheLackIsLogged) {
  engine::LogCapture log;
  // The root points at a folder with no table, so each lookup has nothing to search and falls
  // through to the key.
  engine::Resources::SetRoot(testing_support::FixturesRoot() / "nothing-here");
  EXPECT_EQ(Localization::Get("Some/Key"), "Some/Key");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "localisation table is missing"));
}

TEST(CsvReader, QuotedCellsAndLineEndings) {
  // Within quotes a doubled quote stands for one and a line break belongs to the cell. The blank
  // line yields no row, while a leading or trailing comma yields an empty cell. Both CRLF and a
  // bare LF end a row.
  const auto rows = engine::CsvReader::Parse("a,\"b,\"\"c\"\"\"\r\n\r\n,x\n\"multi\nline\",\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b,\"c\""}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"", "x"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"multi\nline", ""}));
}

}  // namespace
