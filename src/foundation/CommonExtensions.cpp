#include "foundation/CommonExtensions.h"

bool CommonExtensions::ContainsKey(const nlohmann::ordered_json& value, std::string_view key) {
  return value.is_object() && value.contains(key);
}

bool CommonExtensions::IsNullOrEmpty(std::optional<std::string_view> text) { return !text || text->empty(); }
