/*
 * Reads the daily record so that missing keys give a day with no offer shown, and an empty time
 * text counts as 0 without being parsed.
 */
#include "store/DailyEnterModel.h"

#include "engine/json/JsonRead.h"
#include "foundation/ConvertUtil.h"

std::int64_t DailyEnterModel::GetDailyEnterTime() const {
  return DailyEnterTime.empty() ? 0 : ConvertUtil::Str2Long(DailyEnterTime);
}

DailyEnterModel DailyEnterModel::FromJson(const engine::Json& json) {
  return {engine::JsonRead::FieldOr<bool>(json, "HasShowDailyVIP", false),
          engine::JsonRead::FieldOr<std::string>(json, "DailyEnterTime", "")};
}
