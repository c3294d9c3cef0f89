#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/CSVRecord.h"
#include "foundation/CSVTable.h"

// Reads a configuration table from its CSV text asset. The rules are plain and
// exact so that every shipped table splits the same way everywhere: line ends
// are normalised (see Parse), line 1 holds the headers, line 2 is skipped
// (every shipped table carries a throw-away second line), and every further
// line is split at each comma with no quoting, escaping or trimming. Stateless.
class CSVLoader {
 public:
  // Loads "CsvData/..." (a path without extension) through the resources.
  // Throws CSVLoadError when the asset is missing or the text is refused.
  static CSVTable LoadCSV(std::string_view assetPath);

  // Line ends: every LF becomes CR, CRs at both ends are dropped, each CR CR
  // pair becomes one CR (left to right), then the text splits at every CR.
  // Fewer than two lines, or a data line with fewer cells than headers, fails
  // the whole table; extra cells are dropped. A UTF-8 byte-order mark in front
  // of the first header is removed. `sourceName` names the table in errors.
  static CSVTable Parse(std::string_view text, std::string_view sourceName);

  // Pairs header i with cell i for every header (cells must be at least as
  // many); a repeated header keeps its first cell.
  static CSVRecord CreateRecord(const std::vector<std::string>& headers, const std::vector<std::string_view>& cells);
};
