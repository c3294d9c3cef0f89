/*
 * Covers three jobs of LanguageStrUtil: splicing values into texts at # marks, masking listed
 * words, and turning dollar prices into the money text of the saved country. The splice and filter
 * tests are mostly tables of input and expected output. The currency tests share a small price
 * table and save a country before each conversion. A matched culture is kept for later calls, so
 * the order of conversions inside a test matters.
 */
#include "ui/LanguageStrUtil.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "foundation/save/CommonDataManager.h"
#include "support/SaveStoreFixture.h"
#include "ui/UILocalize.h"

namespace {

TEST(LanguageStrUtilSplice, PutsValuesAtTheHashMarks) {
  // Values fill the marks from left to right, and a value without a mark goes to the end: "only
  // one #" takes 1 at its mark and gets 2 appended, giving "only one 12". With firstIsBehind the
  // two values swap places.
  const struct {
    const char* text;
    const char* first;
    const char* second;
    bool firstIsBehind;
    const char* expected;
  } cases[] = {
      {"Level # of #", "3", "9", false, "Level 3 of 9"},
      {"Level # of #", "3", "9", true, "Level 9 of 3"},
      {"#/#", "1", "2", false, "1/2"},
      {"a#b#c#d", "1", "2", false, "a1b2c"},  // parts behind the last value are dropped
      {"only one #", "1", "2", false, "only one 12"},
      {"no mark", "1", "2", false, "no mark12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageStrUtil::GetText(c.text, c.first, c.second, c.firstIsBehind), c.expected) << c.text;
  }
  EXPECT_EQ(LanguageStrUtil::GetText("a#b#c", "v"), "avb");
  EXPECT_EQ(LanguageStrUtil::GetText("x # y", "5"), "x 5 y");
  EXPECT_EQ(LanguageStrUtil::GetText("Level", "3"), "Level3");
  EXPECT_EQ(LanguageStrUtil::GetText("", "3"), "3");
}

TEST(LanguageStrUtilSplice, SetTextUsesTheLabelsKeyAndLeavesKeylessLabelsAlone) {
  engine::HeadlessHost host;
  ASSERT_TRUE(engine::Localization::LoadCsv("KEY,English,Chinese\nSplitStr/Level,Level # of #,第#级共#级\n"));
  engine::Localization::SetLanguage("Chinese");

  auto* labelled = engine::GameObject::Create("Level");
  auto* label = labelled->AddComponent<engine::Label>();
  // SetText finds the text through this component on the label's own object, so the key has to be
  // set first.
  labelled->AddComponent<UILocalize>()->key = "SplitStr/Level";
  LanguageStrUtil::SetText(*label, "3", "9");
  EXPECT_EQ(label->Text(), "第3级共9级");
  // The text is built afresh from the key, as the 第3级共9级 now on the label has no marks left. One
  // value fills the first mark, and everything from the second mark on is cut.
  LanguageStrUtil::SetText(*label, "4");
  EXPECT_EQ(label->Text(), "第4级共");
  EXPECT_EQ(LanguageStrUtil::GetStrFromKey(*labelled), "第#级共#级");

  auto* plain = engine::GameObject::Create("Plain")->AddComponent<engine::Label>();
  plain->SetText("unchanged");
  LanguageStrUtil::SetText(*plain, "3");
  EXPECT_EQ(plain->Text(), "unchanged");
  EXPECT_EQ(LanguageStrUtil::GetStrFromKey(plain->gameObject()), "");
}

TEST(LanguageStrUtilFilter, ReplacesSensitiveWords) {
  // Matching ignores case, and a match is masked with one star per character, not per byte: ÄRGER
  // gives five. In 坏x蛋 the character in between is masked too, hence three. The word b*d loses its
  // star and is searched as bd, which abd contains and bxd does not.
  const struct {
    const char* content;
    std::vector<std::string> words;
    const char* expected;
    bool replaced;
  } cases[] = {
      {"a BAD day", {"bad"}, "a *** day", true},
      {"b a d", {"bad"}, "b a d", false},                 // not adjacent
      {"a xab", {"ab"}, "a x**", true},                   // a later 'a' starts the word too
      {"Ace Admin", {"admin"}, "Ace *****", true},
      {"badbad", {"bad"}, "******", true},                // searched again until gone
      {"坏蛋", {"坏蛋"}, "**", true},
      {"坏x蛋", {"坏蛋"}, "***", true},                   // one character may lie before an ideograph
      {"坏xx蛋", {"坏蛋"}, "坏xx蛋", false},
      {"bxd", {"b*d"}, "bxd", false},                     // the replacement is taken out of the word
      {"abd", {"b*d"}, "a**", true},
      {"nice name", {"", "*"}, "nice name", false},       // nothing left of the word
      {"ÄRGER", {"ärger"}, "*****", true},
      {"ok", {}, "ok", false},
      {"Bob and Ann", {"ann", "bob"}, "*** and ***", true},
  };
  for (const auto& c : cases) {
    std::string result;
    EXPECT_EQ(LanguageStrUtil::Filter(c.content, c.words, result, 1, "*"), c.replaced) << c.content;
    EXPECT_EQ(result, c.expected) << c.content;
  }
}

TEST(LanguageStrUtilFilter, AReplacementThatMatchesTheWordStillEnds) {
  std::string result;
  // The replacement contains the word, so searching again until the word is gone would never
  // finish. The exact text is left open; only the return value and a non-empty result are
  // required.
  EXPECT_TRUE(LanguageStrUtil::Filter("xa", {"x"}, result, 1, "xy"));
  EXPECT_FALSE(result.empty());
}

TEST(LanguageStrUtilFilter, KnowsTheCjkIdeographs) {
  // The range runs from U+4E00 to U+9FA5 with both ends included; two of the false cases sit one
  // step outside it.
  EXPECT_TRUE(LanguageStrUtil::isCHS(U'\u4E00'));
  EXPECT_TRUE(LanguageStrUtil::isCHS(U'\u9FA5'));
  EXPECT_FALSE(LanguageStrUtil::isCHS(U'\u9FA6'));
  EXPECT_FALSE(LanguageStrUtil::isCHS(U'\u4DFF'));
  EXPECT_FALSE(LanguageStrUtil::isCHS(U'a'));
}

class ConvertCurrencyTest : public testing_support::SaveStoreFixture {
 protected:
  ConvertCurrencyTest() {
    table["en-US"]["$0.99"] = 0.99;
    table["ja-JP"]["$0.99"] = 120;
    table["ja-JP"]["$4.99"] = 610;
    table["ko-KR"]["$0.99"] = 1200;
    // The two Swiss amounts differ, so taking this row instead of the next would show as 7.00 and
    // not 1.00.
    table["xx-CH"]["$0.99"] = 7;
    table["de-CH"]["$0.99"] = 1;  // the later row of a country wins
    table["de-DE"]["$0.99"] = 1.09;
    table["pt-PT"]["$0.99"] = 0.89;
  }

  std::string Convert(const std::string& country, const std::string& price) {
    CommonDataManager::Instance().SetUserCountry(country);
    return LanguageStrUtil::ConvertCurrency(price, table);
  }

  LanguageStrUtil::CurrencyTable table;
};

TEST_F(ConvertCurrencyTest, JapanUsesItsRowAndTheFullWidthYen) {
  EXPECT_EQ(Convert("JP", "$0.99"), "\uFFE5" "120");
  EXPECT_EQ(LanguageStrUtil::CultureName(), "ja-JP");
  EXPECT_EQ(Convert("JP", "$4.99"), "\uFFE5" "610");
  EXPECT_EQ(Convert("JP", "$1.99"), "\uFFE5" "2");  // no entry: the dollar amount itself
}

TEST_F(ConvertCurrencyTest, KoreaGetsTheWonSign) { EXPECT_EQ(Convert("KR", "$0.99"), "\u20A9" "1,200"); }

TEST_F(ConvertCurrencyTest, SwitzerlandTakesTheLastMatchingRowAndShowsFrancs) {
  EXPECT_EQ(Convert("CH", "$0.99"), "CHF1.00");
  EXPECT_EQ(LanguageStrUtil::CultureName(), "de-CH");
}

TEST_F(ConvertCurrencyTest, ACultureWithoutAFormatIsWrittenAsInTheUnitedStates) {
  engine::LogCapture log;
  // The amount still comes from the pt-PT row; only the way of writing it falls back.
  EXPECT_EQ(Convert("PT", "$0.99"), "$0.89");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "pt-PT"));
}

TEST_F(ConvertCurrencyTest, ACountryWithoutARowKeepsDollarsAndTriesAgainLater) {
  // BR has to come before DE: a miss is not kept, while a match is.
  EXPECT_EQ(Convert("BR", "$0.99"), "$0.99");
  EXPECT_EQ(LanguageStrUtil::CultureName(), "en-US");
  EXPECT_EQ(Convert("DE", "$0.99"), "1,09\u00A0\u20AC");
  EXPECT_EQ(LanguageStrUtil::CultureName(), "de-DE");
  // Once a row matched it stays, whatever the country says later; only the
  // country's sign fix-up follows the new country.
  EXPECT_EQ(Convert("JP", "$0.99"), "\uFFE5" ",09\u00A0\u20AC");
  EXPECT_EQ(LanguageStrUtil::CultureName(), "de-DE");
}

TEST_F(ConvertCurrencyTest, WithoutASavedCountryTheUnitedStatesServe) {
  EXPECT_EQ(Convert("", "$0.99"), "$0.99");
  EXPECT_EQ(LanguageStrUtil::UserCountry(), "US");
}

TEST_F(ConvertCurrencyTest, TextsThatAreNotDollarPricesComeBackUnchanged) {
  EXPECT_EQ(Convert("JP", ""), "");
  EXPECT_EQ(Convert("JP", "4.99"), "4.99");
  EXPECT_EQ(Convert("JP", "Free"), "Free");
  // Capture starts after the other texts, so the error found can come only from the conversion of
  // "$4,99".
  engine::LogCapture log;
  EXPECT_EQ(Convert("JP", "$4,99"), "$4,99");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "$4,99"));
}

}  // namespace
