/*
 * Fills a player's standing from two independent objects of one JSON answer; a part that is absent
 * or not an object is skipped. Numbers that arrive as text pass through small helpers, and each
 * gives empty text its own meaning: a default BigNumber, an unchanged plane slot or -1 for
 * equipment.
 */
#include "online/LeadboardPlayerInfoModel.h"

#include "engine/json/JsonRead.h"
#include "foundation/ConvertUtil.h"

namespace OrvoNetwork {
namespace {

using engine::Json;
using engine::JsonRead;

std::string Text(const Json& part, const char* key) { return JsonRead::FieldOr<std::string>(part, key, ""); }

// Both halves are needed: "1.5" with unit "3" gives BigNumber(1.5, 3), while an empty half gives
// the default BigNumber.
BigNumber NumberOf(const std::string& number, const std::string& unit) {
  if (number.empty() || unit.empty()) return BigNumber();
  return BigNumber(ConvertUtil::Str2Double(number), ConvertUtil::Str2Int(unit));
}

// "12#3" gives level 12 and count 3; "12" gives level 12 and count 0, as substr with npos takes
// the whole text. Empty text leaves both outputs alone.
void ReadTopPlane(const std::string& text, std::int32_t& level, std::int32_t& count) {
  if (text.empty()) return;
  const std::size_t hash = text.find('#');
  level = ConvertUtil::Str2Int(std::string_view(text).substr(0, hash));
  // The npos test is needed: npos + 1 wraps to 0, and the whole text would be read as the count.
  count = hash == std::string::npos ? 0 : ConvertUtil::Str2Int(std::string_view(text).substr(hash + 1));
}

// Keeps "no equipment" apart from an id of 0: "" gives -1, "0" gives 0.
std::int32_t EquipmentOf(const std::string& text) { return text.empty() ? -1 : ConvertUtil::Str2Int(text); }

}  // namespace

LeadboardPlayerInfoModel LeadboardPlayerInfoModel::FromAnswer(const Json& answer) {
  LeadboardPlayerInfoModel model;
  if (const auto user = answer.find("specific_user"); user != answer.end() && user->is_object()) {
    model.UserId = Text(*user, "user_id");
    model.UserName = Text(*user, "user_name");
    model.UserLevel = JsonRead::FieldOr<int>(*user, "user_level", 0);
    model.CountryCode = Text(*user, "country_code");
    // Exactly 1 means VIP; a missing field or another number gives false.
    model.IsVIP = JsonRead::FieldOr<int>(*user, "vip_user", 0) == 1;
  }
  if (const auto record = answer.find("user_record"); record != answer.end() && record->is_object()) {
    model.EventId = Text(*record, "event_id");
    model.TotalEarningMoney = NumberOf(Text(*record, "score_number_part"), Text(*record, "score_unit_part"));
    model.ProfitPerSec = NumberOf(Text(*record, "earning_per_second_number_part"),
                                  Text(*record, "earning_per_second_unit_part"));
    ReadTopPlane(Text(*record, "top_plane1"), model.TopPlaneLevel1, model.TopPlaneNum1);
    ReadTopPlane(Text(*record, "top_plane2"), model.TopPlaneLevel2, model.TopPlaneNum2);
    ReadTopPlane(Text(*record, "top_plane3"), model.TopPlaneLevel3, model.TopPlaneNum3);
    model.AirlineId = EquipmentOf(Text(*record, "airline_id"));
    model.DiscountId = EquipmentOf(Text(*record, "discount_id"));
  }
  return model;
}

}  // namespace OrvoNetwork
