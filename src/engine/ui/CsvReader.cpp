/*
 * Walks the text once, one byte at a time, with a flag for being inside quotes. Commas call
 * endCell, which moves the cell into the row. Line ends call endRow, which closes the last cell
 * and moves the row into the result.
 */
#include "engine/ui/CsvReader.h"

namespace engine {

std::vector<std::vector<std::string>> CsvReader::Parse(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string cell;
  bool quoted = false;
  bool rowHasContent = false;
  auto endCell = [&] {
    row.push_back(std::move(cell));
    cell.clear();
  };
  auto endRow = [&] {
    endCell();
    // A line of just "" is kept through rowHasContent, while an empty line is dropped.
    if (rowHasContent || row.size() > 1 || !row.front().empty()) rows.push_back(std::move(row));
    row.clear();
    rowHasContent = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell += c;
      }
      continue;
    }
    if (c == '"' && cell.empty()) {
      quoted = true;
      rowHasContent = true;
    } else if (c == ',') {
      endCell();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRow();
    } else {
      cell += c;
    }
  }
  // Flushes a last row that has no line end.
  if (!cell.empty() || !row.empty() || rowHasContent) endRow();
  return rows;
}

}  // namespace engine
