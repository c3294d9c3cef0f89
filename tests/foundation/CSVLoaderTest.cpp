/*
 * Checks how CSV text becomes a table: the first line gives the headers, the second is skipped and
 * later lines become records. Line ends are normalised and trimmed before the lines are counted,
 * and cells are then split at commas with no quoting or trimming. Most tests parse literal text,
 * while the last loads a file through the resource root. A table that breaks a rule fails as a
 * whole with CSVLoadError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/resource/Resources.h"
#include "foundation/CSVLoadError.h"
#include "foundation/CSVLoader.h"
#include "support/TempDir.h"

using testing::ElementsAre;

namespace {

// Every record as "a=1;b=2", in order.
std::vector<std::string> Rows(const CSVTable& table) {
  std::vector<std::string> rows;
  for (const CSVRecord& record : table.Records()) {
    std::string row;
    // The separator goes in front of every field but the first, for which the row is still empty.
    for (const auto& [header, cell] : record.Fields()) row += (row.empty() ? "" : ";") + header + "=" + cell;
    rows.push_back(row);
  }
  return rows;
}

struct LineEndCase {
  const char* name;
  std::string text;
  std::vector<std::string> rows;
};

TEST(CSVLoader, LineEndsNormaliseExactly) {
  // The results fit turning each CR into LF and then each pair of LFs into one. CR LF thus ends
  // one line, a single empty LF line disappears, and one between CR LF lines stays, since its four
  // characters leave two LFs. At the ends of the text only line ends are removed, not spaces.
  const LineEndCase cases[] = {
      {"LF, last line ended", "a,b\nx,y\n1,2\n3,4\n", {"a=1;b=2", "a=3;b=4"}},
      {"LF, last line open", "a,b\nx,y\n1,2\n3,4", {"a=1;b=2", "a=3;b=4"}},
      {"CR LF with a final CR LF", "a,b\r\nx,y\r\n1,2\r\n3,4\r\n", {"a=1;b=2", "a=3;b=4"}},
      {"CR only", "a,b\rx,y\r1,2", {"a=1;b=2"}},
      {"LF, one empty line is dropped", "a,b\nx,y\n1,2\n\n3,4\n", {"a=1;b=2", "a=3;b=4"}},
      {"LF, two empty lines leave one (single column)", "a\nx\n1\n\n\n3\n", {"a=1", "a=", "a=3"}},
      {"CR LF, one empty line remains (single column)", "a\r\nx\r\n1\r\n\r\n3\r\n", {"a=1", "a=", "a=3"}},
      {"line ends at both ends are removed", "\r\n\n\na,b\nx,y\n1,2\n\n\r\n", {"a=1;b=2"}},
      {"spaces at the ends stay (single column)", "a\nx\n1 \n ", {"a=1 ", "a= "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Rows(CSVLoader::Parse(c.text, "t")), c.rows);
  }
}

TEST(CSVLoader, TheSecondLineIsNeverRead) {
  // The second line has six cells for two headers, and must neither fail the parse nor appear as a
  // record.
  const CSVTable table = CSVLoader::Parse("a,b\nnot,even,a,row,at,all\n1,2\n", "t");
  EXPECT_THAT(table.Headers(), ElementsAre("a", "b"));
  EXPECT_THAT(Rows(table), ElementsAre("a=1;b=2"));
}

TEST(CSVLoader, ExactlyTwoLinesGiveHeadersAndNoRecords) {
  const CSVTable table = CSVLoader::Parse("a,b\nx,y\n", "t");
  EXPECT_THAT(table.Headers(), ElementsAre("a", "b"));
  EXPECT_TRUE(table.Records().empty());
}

TEST(CSVLoader, FewerThanTwoLinesFail) {
  // Line ends at the end of the text are removed before counting, so "a,b" followed by two CR LFs
  // is still one line.
  for (const char* text : {"", "a,b", "a,b\n", "\r\n\r\n", "a,b\r\n\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    EXPECT_THROW(CSVLoader::Parse(text, "t"), CSVLoadError);
  }
}

TEST(CSVLoader, AShortLineFailsTheWholeTableAndExtraCellsAreDropped) {
  // The line "3" lacks a cell for b, and the good lines around it are not kept.
  EXPECT_THROW(CSVLoader::Parse("a,b\nx,y\n1,2\n3\n4,5\n", "t"), CSVLoadError);
  EXPECT_THAT(Rows(CSVLoader::Parse("a,b\nx,y\n1,2,3\n", "t")), ElementsAre("a=1;b=2"));
  // With CR LF an empty line survives and is a short line; with LF it vanishes.
  EXPECT_THROW(CSVLoader::Parse("a,b\r\nx,y\r\n1,2\r\n\r\n3,4\r\n", "t"), CSVLoadError);
  EXPECT_THAT(Rows(CSVLoader::Parse("a,b\nx,y\n1,2\n\n3,4\n", "t")), ElementsAre("a=1;b=2", "a=3;b=4"));
}

TEST(CSVLoader, ARepeatedHeaderKeepsItsFirstCell) {
  const CSVTable table = CSVLoader::Parse("id,name,id\nx,y,z\n1,x,2\n", "t");
  // The header list keeps the duplicate but a record does not, so three headers go with two
  // fields, and a header's position need not match a field's.
  EXPECT_THAT(table.Headers(), ElementsAre("id", "name", "id"));
  EXPECT_EQ(table.GetRecord(0).GetField("id"), "1");
  EXPECT_EQ(table.GetRecord(0).Fields().Size(), 2u);
}

TEST(CSVLoader, CellsStayExactlyAsSplit) {
  // Quotes and spaces are ordinary characters here, and the trailing comma makes a fourth column
  // whose header is empty.
  const CSVTable table = CSVLoader::Parse("a, b,\"c\",\nx\n\"q\", 2,,\n", "t");
  EXPECT_THAT(table.Headers(), ElementsAre("a", " b", "\"c\"", ""));
  const CSVRecord& row = table.GetRecord(0);
  EXPECT_EQ(row.GetField("a"), "\"q\"");
  EXPECT_EQ(row.GetField(" b"), " 2");
  EXPECT_EQ(row.GetField("\"c\""), "");
  EXPECT_EQ(row.GetField(""), "");
  // The header is " b" with its space, so "b" is unknown and gives no value at all, unlike the
  // empty cells above, which give an empty string.
  EXPECT_EQ(row.GetField("b"), std::nullopt);
}

TEST(CSVLoader, AByteOrderMarkBeforeTheFirstHeaderIsRemoved) {
  // The last hex escape ends at the "i" because that is no hex digit; a header starting with a to
  // f would be taken into the escape.
  const CSVTable table = CSVLoader::Parse("\xEF\xBB\xBFid,v\nx,y\n1,2\n", "t");
  EXPECT_THAT(table.Headers(), ElementsAre("id", "v"));
  EXPECT_EQ(table.GetRecord(0).GetField("id"), "1");
}

TEST(CSVLoader, RecordsKeepFileOrderAndRefuseIndicesOutsideThem) {
  const CSVTable table = CSVLoader::Parse("k\nx\n3\n1\n2\n", "t");
  EXPECT_THAT(Rows(table), ElementsAre("k=3", "k=1", "k=2"));
  EXPECT_THROW(table.GetRecord(3), std::out_of_range);
  // A negative index must be refused like one past the end, not wrapped or counted from the back.
  EXPECT_THROW(table.GetRecord(-1), std::out_of_range);
}

TEST(CSVLoader, RecordToStringListsEveryField) {
  const CSVTable table = CSVLoader::Parse("a,b\nx\n1,2\n", "t");
  // Each field adds its own leading space and brackets, so a record without fields gives an empty
  // string.
  EXPECT_EQ(table.GetRecord(0).ToString(), " [a  1 ] [b  2 ]");
  EXPECT_EQ(CSVRecord().ToString(), "");
}

TEST(CSVLoader, LoadsTextAssetsByPathWithoutExtension) {
  testing_support::TempDir assets;
  std::filesystem::create_directories(assets.Path() / "CsvData" / "Main");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(assets.Path() / "CsvData" / "Main" / "Units.csv") << "Units\nx\nK\nM\n";
  engine::Resources::SetRoot(assets.Path());

  EXPECT_THAT(Rows(CSVLoader::LoadCSV("CsvData/Main/Units")), ElementsAre("Units=K", "Units=M"));
  EXPECT_THROW(CSVLoader::LoadCSV("CsvData/Main/Missing"), CSVLoadError);
}

}  // namespace
