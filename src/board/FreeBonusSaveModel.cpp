#include "board/FreeBonusSaveModel.h"

nlohmann::ordered_json FreeBonusSaveModel::ToJson() const {
  nlohmann::ordered_json json;
  json["StartTime"] = StartTime;
  json["Time"] = Time;
  json["Rate"] = Rate;
  json["Type"] = Type;
  return json;
}
