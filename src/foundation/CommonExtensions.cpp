/*
 * Answers yes-or-no questions about JSON values, optional texts and the player's group, which is
 * read from CommonDataManager on each call.
 */
#include "foundation/CommonExtensions.h"

#include "foundation/ConvertUtil.h"
#include "foundation/SplitText.h"
#include "foundation/save/CommonDataManager.h"

bool CommonExtensions::ContainsKey(const nlohmann::ordered_json& value, std::string_view key) {
  return value.is_object() && value.contains(key);
}

bool CommonExtensions::IsNullOrEmpty(std::optional<std::string_view> text) { return !text || text->empty(); }

bool CommonExtensions::IsInGroup(std::optional<std::string_view> groupStr) {
  if (IsNullOrEmpty(groupStr)) return false;
  const std::int32_t userGroup = CommonDataManager::Instance().UserGroup();
  // For group 3, "1#3#x" returns true before x is converted, while "1#x#3" throws FormatError.
  for (std::string_view part : foundation::SplitText(*groupStr, '#')) {
    if (ConvertUtil::Str2Int(part) == userGroup) return true;
  }
  return false;
}
