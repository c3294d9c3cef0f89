#pragma once

#include <string>

#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "progression/CardSubStatus.h"

// The card summary of a board handed to analytics ("cards_status"): the
// offline card, the plane-discount card and the track-profit card.
struct CardStatus {
  CardSubStatus offline_earnings;
  CardSubStatus plane_discount;
  CardSubStatus plane_earnings;

  // The three members in this order, each with its fields in order.
  engine::Json ToJson() const {
    engine::Json json = engine::Json::object();
    json["offline_earnings"] = offline_earnings.ToJson();
    json["plane_discount"] = plane_discount.ToJson();
    json["plane_earnings"] = plane_earnings.ToJson();
    return json;
  }
  std::string ToJsonText() const { return engine::JsonText::Write(ToJson()); }
};
