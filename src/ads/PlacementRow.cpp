/*
 * Cuts a placement row into its texts and reads a number from one of them; checking how many parts
 * there are is left to the caller.
 */
#include "ads/PlacementRow.h"

#include "engine/text/NumberParse.h"

namespace PlacementRow {

std::vector<std::string> Split(const std::string& row) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto hash = row.find('#', start);
    if (hash == std::string::npos) {
      // The rest is added even when empty: "a#b#" gives "a", "b" and "", and "" gives one empty
      // part.
      parts.push_back(row.substr(start));
      return parts;
    }
    parts.push_back(row.substr(start, hash - start));
    start = hash + 1;
  }
}

std::optional<int> Cap(const std::string& part) { return engine::NumberParse::Int32(part); }

}  // namespace PlacementRow
