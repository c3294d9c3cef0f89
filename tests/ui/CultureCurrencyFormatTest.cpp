/*
 * Checks the text that CultureCurrencyFormat::Format builds for an amount and a culture name, and
 * that IsKnown covers the shipped data. The first test walks a table of expected strings; the
 * second loads the real currency table, so a culture listed there but not known makes it fail.
 */
#include "ui/CultureCurrencyFormat.h"

#include <gtest/gtest.h>

#include "engine/resource/Resources.h"
#include "engine/ui/CsvReader.h"

namespace {

TEST(CultureCurrencyFormat, WritesPricesAsEachCultureDoes) {
  // The yen and won rows have no decimals, so 1219.5 rounds to 1,220. The double nearest to 2.675
  // lies slightly below it, so rounding the stored value would give 2.67.
  const struct {
    const char* culture;
    double amount;
    const char* expected;
  } cases[] = {
      {"en-US", 0.99, "$0.99"},
      {"en-US", 1234.5, "$1,234.50"},
      {"en-US", 2.675, "$2.68"},  // half away from zero on the written digits
      {"en-GB", 19.99, "\u00A3" "19.99"},
      {"de-DE", 1234.56, "1.234,56\u00A0\u20AC"},
      {"fr-FR", 1234.56, "1\u00A0" "234,56\u00A0\u20AC"},
      {"es-ES", 1234.56, "1234,56\u00A0\u20AC"},  // four digits are not grouped in Spanish
      {"es-ES", 12345.6, "12.345,60\u00A0\u20AC"},
      {"nl-NL", 5.49, "\u20AC\u00A0" "5,49"},
      {"de-CH", 1234, "CHF\u00A0" "1\u2019" "234.00"},
      {"ja-JP", 120, "\uFFE5" "120"},
      {"ja-JP", 1219.5, "\uFFE5" "1,220"},
      {"ko-KR", 129000, "\u20A9" "129,000"},
      {"ru-RU", 7490, "7\u00A0" "490,00\u00A0\u20BD"},
      {"pt-BR", 4.9, "R$\u00A0" "4,90"},
      {"hi-IN", 123456.7, "\u20B9" "1,23,456.70"},
      {"tr-TR", 3299.99, "\u20BA" "3.299,99"},
      {"en-US", -5, "-$5.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CultureCurrencyFormat::Format(c.amount, c.culture), c.expected) << c.culture << " " << c.amount;
  }
}

TEST(CultureCurrencyFormat, KnowsEveryCultureOfTheShippedCurrencyTable) {
  const auto text = engine::Resources::LoadText("CsvData/Main/CurrencyLocalization");
  ASSERT_TRUE(text);
  const auto rows = engine::CsvReader::Parse(*text);
  // With two rows or fewer the loop below would check nothing and still pass.
  ASSERT_GT(rows.size(), 2u);
  for (std::size_t r = 2; r < rows.size(); ++r) {  // below the header and the type row
    EXPECT_TRUE(CultureCurrencyFormat::IsKnown(rows[r].front())) << rows[r].front();
  }
  EXPECT_FALSE(CultureCurrencyFormat::IsKnown("xx-YY"));
}

}  // namespace
