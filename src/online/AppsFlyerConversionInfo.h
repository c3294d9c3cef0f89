#pragma once

#include <optional>
#include <string>

namespace OrvoNetwork {

// Where the player came from, as the attribution SDK's conversion data says:
// each field the text of its conversion key.
struct AppsFlyerConversionInfo {
  std::string UserCategory;  // "af_status"
  std::string AFChannel;     // "af_channel"
  std::string AFSiteId;      // "af_siteid"
  std::string CampaignID;    // "campaign_id"
  std::string Campaign;      // "campaign"
  std::string MediaSource;   // "media_source"
  // "is_first_launch": "true" without data, "false" when the data lacks it.
  std::string IsFirstLaunch = "true";

  // The defaults, then each present key of a conversion data text that reads
  // as a JSON object (a text value as it is, another value as its JSON text).
  static AppsFlyerConversionInfo Build(const std::optional<std::string>& conversionData);
};

}  // namespace OrvoNetwork
