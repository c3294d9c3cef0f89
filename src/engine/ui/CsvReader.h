#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits CSV text into rows of cells: commas between cells, cells in double
// quotes may hold commas, line breaks and doubled quotes; \r\n and \n end
// rows; a leading UTF-8 byte-order mark is skipped; blank lines are dropped.
class CsvReader {
 public:
  static std::vector<std::vector<std::string>> Parse(std::string_view text);
};

}  // namespace engine
