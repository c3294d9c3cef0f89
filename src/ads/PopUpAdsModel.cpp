/*
 * Builds, writes and reads the daily offer record, whose day is kept as text and compared as text.
 */
#include "ads/PopUpAdsModel.h"

#include <cstdio>
#include <exception>

#include "engine/time/DeviceClock.h"

std::string PopUpAdsModel::Today() {
  const engine::CivilTime now = engine::DeviceClock::Current().LocalNow();
  char text[32];
  // Zero padding gives every day exactly one spelling, which the manager's equality test depends
  // on.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT00:00:00", now.year, now.month, now.day);
  return text;
}

engine::Json PopUpAdsModel::ToJson() const {
  return {{"show_frequency", show_frequency}, {"last_show_time", last_show_time}};
}

std::optional<PopUpAdsModel> PopUpAdsModel::FromJson(const std::string& text) {
  try {
    const engine::Json json = engine::Json::parse(text);
    PopUpAdsModel model;
    // A missing member takes its default; one of the wrong type throws and makes the whole record
    // none.
    model.show_frequency = json.value("show_frequency", 0);
    model.last_show_time = json.value("last_show_time", std::string());
    return model;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
