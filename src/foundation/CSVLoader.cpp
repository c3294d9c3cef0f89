/*
 * Turns the text of a table asset into a CSVTable. LoadCSV fetches the text and hands it to Parse,
 * which settles the line ends first, then reads the headers, then has CreateRecord pair each data
 * line with them. A refused table leaves by exception, so a caller receives a whole table or none.
 */
#include "foundation/CSVLoader.h"

#include "engine/resource/Resources.h"
#include "foundation/CSVLoadError.h"
#include "foundation/SplitText.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> NormalisedLines(std::string_view text) {
  std::string crOnly(text);
  for (char& c : crOnly) {
    if (c == '\n') c = '\r';
  }
  const std::size_t first = crOnly.find_first_not_of('\r');
  const std::size_t last = crOnly.find_last_not_of('\r');
  // Empty text, or text made only of line ends, has no first character to keep; without this case
  // substr would throw std::out_of_range.
  const std::string_view trimmed =
      first == std::string::npos ? std::string_view() : std::string_view(crOnly).substr(first, last - first + 1);
  std::string collapsed;
  collapsed.reserve(trimmed.size());
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    collapsed.push_back(trimmed[i]);
    // Dropping the second CR of a pair makes CR LF count as one line end. Pairs do not overlap, so
    // three CRs in a row leave two, which is an empty line.
    if (trimmed[i] == '\r' && i + 1 < trimmed.size() && trimmed[i + 1] == '\r') ++i;
  }
  std::vector<std::string> lines;
  for (std::string_view line : foundation::SplitText(collapsed, '\r')) lines.emplace_back(line);
  return lines;
}

}  // namespace

CSVTable CSVLoader::LoadCSV(std::string_view assetPath) {
  const std::optional<std::string> text = engine::Resources::LoadText(assetPath);
  if (!text) throw CSVLoadError("Table '" + std::string(assetPath) + "' has no text asset");
  return Parse(*text, assetPath);
}

CSVTable CSVLoader::Parse(std::string_view text, std::string_view sourceName) {
  const std::vector<std::string> lines = NormalisedLines(text);
  if (lines.size() < 2) {
    throw CSVLoadError("Table '" + std::string(sourceName) + "' has fewer than two lines");
  }
  CSVTable table;
  bool firstHeader = true;
  for (std::string_view header : foundation::SplitText(lines[0], ',')) {
    if (firstHeader && header.starts_with(kByteOrderMark)) header.remove_prefix(kByteOrderMark.size());
    firstHeader = false;
    table.AddHeaders(std::string(header));
  }
  // The reported i + 1 counts normalised lines, so it can be lower than the file's own line number
  // where doubled line ends were merged or leading ones dropped.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::vector<std::string_view> cells = foundation::SplitText(lines[i], ',');
    if (cells.size() < table.Headers().size()) {
      throw CSVLoadError("Table '" + std::string(sourceName) + "' line " + std::to_string(i + 1) + " has " +
                             std::to_string(cells.size()) + " cells for " + std::to_string(table.Headers().size()) +
                             " headers",
                         i + 1);
    }
    table.AddRecord(CreateRecord(table.Headers(), cells));
  }
  return table;
}

CSVRecord CSVLoader::CreateRecord(const std::vector<std::string>& headers, const std::vector<std::string_view>& cells) {
  CSVRecord record;
  // at() would throw for too few cells; Parse has already checked the count.
  for (std::size_t i = 0; i < headers.size(); ++i) record.AddField(headers[i], std::string(cells.at(i)));
  return record;
}
