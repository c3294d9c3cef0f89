/*
 * Flattens the attribution SDK's conversion text into a record of strings. Build parses without
 * throwing, and Take then copies each key that is present, leaving the others at their defaults.
 */
#include "online/AppsFlyerConversionInfo.h"

#include "engine/json/Json.h"

namespace OrvoNetwork {
namespace {

void Take(const engine::Json& data, const char* key, std::string& field) {
  if (!data.contains(key)) return;
  const engine::Json& value = data[key];
  // A JSON true is stored as the text "true", and a JSON null as "null", not as an empty field.
  field = value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

AppsFlyerConversionInfo AppsFlyerConversionInfo::Build(const std::optional<std::string>& conversionData) {
  AppsFlyerConversionInfo info;
  if (!conversionData) return info;
  const engine::Json data = engine::Json::parse(*conversionData, nullptr, false);
  if (data.is_discarded() || !data.is_object()) return info;
  Take(data, "af_status", info.UserCategory);
  Take(data, "af_channel", info.AFChannel);
  Take(data, "af_siteid", info.AFSiteId);
  Take(data, "campaign_id", info.CampaignID);
  Take(data, "campaign", info.Campaign);
  Take(data, "media_source", info.MediaSource);
  // Must come before the Take below, which overwrites it only when the data has the key.
  info.IsFirstLaunch = "false";
  Take(data, "is_first_launch", info.IsFirstLaunch);
  return info;
}

}  // namespace OrvoNetwork
