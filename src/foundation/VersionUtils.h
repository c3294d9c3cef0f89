#pragma once

#include <cstdint>
#include <string_view>

// The version number form used in version comparisons.
class VersionUtils {
 public:
  // "a.b" -> a*10000 + b*100, "a.b.c" -> a*10000 + b*100 + c, any other
  // number of '.'-separated parts -> 0 ("1.7.6" -> 10706, "3" -> 0). Each part
  // goes through ConvertUtil::Str2Int, so "1..2" throws FormatError.
  static std::int32_t SpiltVersion(std::string_view versionCode);
};
