/*
 * Keeps one line's cells by header; GetField returns a copy, and an empty cell stays distinct from
 * an absent column, which gives none.
 */
#include "foundation/CSVRecord.h"

void CSVRecord::AddField(const std::string& header, std::string value) { m_record.TryAdd(header, std::move(value)); }

std::optional<std::string> CSVRecord::GetField(const std::string& header) const {
  if (const std::string* cell = m_record.Find(header)) return *cell;
  return std::nullopt;
}

std::string CSVRecord::ToString() const {
  std::string text;
  for (const auto& [header, cell] : m_record) text += " [" + header + "  " + cell + " ]";
  return text;
}
