/*
 * Looks up one record by position and refuses an index outside the table.
 */
#include "foundation/CSVTable.h"

#include <stdexcept>

const CSVRecord& CSVTable::GetRecord(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_records.size()) {
    // The signed cast makes an empty table report 0..-1 instead of a huge wrapped number.
    throw std::out_of_range("Table record " + std::to_string(index) + " is outside 0.." +
                            std::to_string(static_cast<long long>(m_records.size()) - 1));
  }
  return m_records[static_cast<std::size_t>(index)];
}
