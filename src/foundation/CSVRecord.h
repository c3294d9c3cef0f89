#pragma once

#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"

// One data line of a configuration table: header name to cell text, in column
// order. Where two columns share a header the first one's cell is kept.
class CSVRecord {
 public:
  // Adds the pair unless the header is already present.
  void AddField(const std::string& header, std::string value);
  // The cell of that header, or none when the table has no such column.
  std::optional<std::string> GetField(const std::string& header) const;
  // Debug text: " [header  cell ]" for each field, joined.
  std::string ToString() const;

  const engine::OrderedMap<std::string, std::string>& Fields() const { return m_record; }

 private:
  engine::OrderedMap<std::string, std::string> m_record;
};
