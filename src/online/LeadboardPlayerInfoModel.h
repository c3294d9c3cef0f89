#pragma once

#include <cstdint>
#include <string>

#include "foundation/BigNumber.h"
#include "engine/json/Json.h"

namespace OrvoNetwork {

// Another player's standing in one event, from the player-of-one-event
// answer.
struct LeadboardPlayerInfoModel {
  std::string UserId;
  std::string UserName;
  std::string CountryCode;
  std::string EventId;
  bool IsVIP = false;
  std::int32_t UserLevel = 0;
  BigNumber TotalEarningMoney;
  BigNumber ProfitPerSec;
  std::int32_t TopPlaneLevel1 = 0;
  std::int32_t TopPlaneNum1 = 0;
  std::int32_t TopPlaneLevel2 = 0;
  std::int32_t TopPlaneNum2 = 0;
  std::int32_t TopPlaneLevel3 = 0;
  std::int32_t TopPlaneNum3 = 0;
  // -1 without that equipment.
  std::int32_t AirlineId = -1;
  std::int32_t DiscountId = -1;

  // From {"specific_user": {...}, "user_record": {...}}; a missing part
  // leaves its fields at their defaults. A top-plane text without "#" gives
  // its level and a count of 0. Throws engine::JsonError for a field of the
  // wrong JSON type and foundation::FormatError for a number text that is
  // none.
  static LeadboardPlayerInfoModel FromAnswer(const engine::Json& answer);
};

}  // namespace OrvoNetwork
