/*
 * Builds the account record field by field from JSON; an exception on a bad field leaves the
 * caller with no half-filled record.
 */
#include "online/VarkelUserModel.h"

#include "engine/json/JsonRead.h"

namespace OrvoNetwork {

std::optional<VarkelUserModel> VarkelUserModel::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  // Tested before the object check, which would throw for null.
  if (json.is_null()) return std::nullopt;
  if (!json.is_object()) throw engine::JsonError("\"user\": expected an object, got " + JsonRead::TypeName(json));
  VarkelUserModel user;
  user.coins = JsonRead::FieldOr<int>(json, "coins", 0);
  user.continuous_check_in_days = JsonRead::FieldOr<int>(json, "continuous_check_in_days", 0);
  user.country_code = JsonRead::FieldOr<std::string>(json, "country_code", "");
  user.diamond = JsonRead::FieldOr<int>(json, "diamond", 0);
  user.name = JsonRead::FieldOr<std::string>(json, "name", "");
  user.user_name = JsonRead::FieldOr<std::string>(json, "user_name", "");
  user.timezone = JsonRead::FieldOr<int>(json, "timezone", 0);
  user.user_id = JsonRead::FieldOr<std::string>(json, "user_id", "");
  // These two stay optional so that a caller can tell a missing value from an empty text, a
  // difference the "" default above removes.
  user.ut = JsonRead::Optional<std::string>(json, "ut");
  user.sns_profile = JsonRead::Optional<std::string>(json, "sns_profile");
  return user;
}

}  // namespace OrvoNetwork
