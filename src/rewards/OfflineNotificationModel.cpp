/*
 * Turns a table of hours and coin amounts into JSON text and back, both directions sharing the
 * same three keys. A missing table and an empty one stay distinct: the first becomes empty text,
 * the second an empty array.
 */
#include "rewards/OfflineNotificationModel.h"

#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"

std::string OfflineNotificationModel::RewardDicToJson(const std::optional<RewardDic>& dic) {
  if (!dic) return "";
  engine::Json list = engine::Json::array();
  for (const auto& [hours, coins] : *dic) {
    engine::Json entry = engine::Json::object();
    entry["key"] = hours;
    entry["big_number_num"] = coins.number;
    entry["big_number_unit"] = coins.units;
    list.push_back(std::move(entry));
  }
  return engine::JsonText::Write(list);
}

std::optional<OfflineNotificationModel::RewardDic> OfflineNotificationModel::JsonToRewardDic(
    const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::optional<engine::Json> list = engine::JsonText::TryParse(text);
  if (!list || !list->is_array()) return std::nullopt;
  // An entry with a missing or mistyped field throws, which drops the whole table, so a caller
  // gets no half-read one.
  try {
    RewardDic dic;
    for (const engine::Json& entry : *list) {
      dic.Set(engine::JsonRead::Field<int>(entry, "key"),
          BigNumber(engine::JsonRead::Field<double>(entry, "big_number_num"),
                    engine::JsonRead::Field<int>(entry, "big_number_unit")));
    }
    return dic;
  } catch (const engine::JsonError&) {
    return std::nullopt;
  }
}
