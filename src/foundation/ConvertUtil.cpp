/*
 * Hands each present text to DecimalNumber::Parse for conversion, and builds a captain id from a
 * user id by splitting it.
 */
#include "foundation/ConvertUtil.h"

#include "foundation/DecimalNumber.h"
#include "foundation/SplitText.h"

using foundation::DecimalNumber;

std::int32_t ConvertUtil::Str2Int(Text text) {
  if (!text) return 0;
  return DecimalNumber::Parse(*text).ToInt32();
}

std::int64_t ConvertUtil::Str2Long(Text text) {
  // The empty text must be caught here, because Parse refuses it, as Str2Int and Str2Double let it
  // do.
  if (!text || text->empty()) return 0;
  return DecimalNumber::Parse(*text).ToInt64();
}

double ConvertUtil::Str2Double(Text text) {
  if (!text) return 0.0;
  return DecimalNumber::Parse(*text).ToDouble();
}

std::string ConvertUtil::UserId2CaptainId(Text userId) {
  if (!userId || userId->empty()) return "";
  const auto parts = foundation::SplitText(*userId, '_');
  if (parts.size() != 2) return "";
  return "Captain_" + std::string(parts[1]);
}
