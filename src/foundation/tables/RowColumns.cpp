#include "foundation/tables/RowColumns.h"

#include <stdexcept>

#include "foundation/ConvertUtil.h"

namespace rowcells {

std::int32_t ToInt(const std::string& cell) { return ConvertUtil::Str2Int(cell); }

std::int64_t ToLong(const std::string& cell) { return ConvertUtil::Str2Long(cell); }

double ToDouble(const std::string& cell) { return ConvertUtil::Str2Double(cell); }

float ToFloat(const std::string& cell) { return static_cast<float>(ConvertUtil::Str2Double(cell)); }

void ReadNamed(const std::string& header, const std::function<void()>& read) {
  try {
    read();
  } catch (const std::exception& error) {
    throw ColumnError(header, error.what());
  }
}

}  // namespace rowcells
