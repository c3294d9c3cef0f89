/*
 * Turns the tallies of one opened box into a JSON object; the coins are written through their own
 * ToJson.
 */
#include "rewards/AirdropRewardInfo.h"

engine::Json AirdropRewardInfo::ToJson() const {
  engine::Json json = engine::Json::object();
  json["offline_earnings"] = offline_earnings;
  json["plane_discount"] = plane_discount;
  json["plane_earnings"] = plane_earnings;
  json["material"] = material;
  json["diamonds"] = diamonds;
  json["coins"] = coins.ToJson();
  return json;
}
