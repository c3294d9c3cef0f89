#pragma once

#include <string>
#include <vector>

#include "foundation/CSVRecord.h"

// One loaded configuration table: the headers of its first line, in column
// order (empty and repeated names kept), and one record per data line, in
// line order. Owned by whoever asked for the load.
class CSVTable {
 public:
  const std::vector<std::string>& Headers() const { return m_headers; }
  const std::vector<CSVRecord>& Records() const { return m_records; }
  void AddHeaders(std::string header) { m_headers.push_back(std::move(header)); }
  void AddRecord(CSVRecord record) { m_records.push_back(std::move(record)); }
  // Throws std::out_of_range outside 0 .. count - 1.
  const CSVRecord& GetRecord(int index) const;

 private:
  std::vector<std::string> m_headers;
  std::vector<CSVRecord> m_records;
};
