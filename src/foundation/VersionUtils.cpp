/*
 * Turns a dotted version text into one number, so that versions can be compared as integers. A
 * missing third part counts as 0: "1.7" and "1.7.0" both give 10700.
 */
#include "foundation/VersionUtils.h"

#include <vector>

#include "foundation/ConvertUtil.h"
#include "foundation/SplitText.h"

std::int32_t VersionUtils::SpiltVersion(std::string_view versionCode) {
  const std::vector<std::string_view> parts = foundation::SplitText(versionCode, '.');
  if (parts.size() != 2 && parts.size() != 3) return 0;
  // Wraps like the 32-bit arithmetic the comparisons were written for.
  std::int64_t value = std::int64_t{ConvertUtil::Str2Int(parts[0])} * 10000 + std::int64_t{ConvertUtil::Str2Int(parts[1])} * 100;
  if (parts.size() == 3) value += ConvertUtil::Str2Int(parts[2]);
  // The sum is made in 64 bits, where it cannot overflow, and is cut to 32 only here.
  return static_cast<std::int32_t>(value);
}
