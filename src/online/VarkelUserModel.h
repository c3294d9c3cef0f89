#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace OrvoNetwork {

// The account record of the sign-in answer ("user").
struct VarkelUserModel {
  std::int32_t coins = 0;
  std::int32_t continuous_check_in_days = 0;
  std::string country_code;
  std::int32_t diamond = 0;
  std::string name;
  std::string user_name;
  std::int32_t timezone = 0;
  std::string user_id;
  // "m" marks a money user.
  std::optional<std::string> ut;
  // JSON text of the bound social account ({"id", "name"}); none when unbound.
  std::optional<std::string> sns_profile;

  // None for JSON null. Missing or null fields keep their defaults; a value
  // that is not an object, or a field of another JSON type, throws
  // engine::JsonError.
  static std::optional<VarkelUserModel> FromJson(const engine::Json& json);
};

}  // namespace OrvoNetwork
