/*
 * Reads the server's video configuration text into optional sections, keeping an absent section
 * distinct from an empty one. Parse is the tolerant entry, which turns a failure into none, while
 * FromJson lets the JSON error through to its caller.
 */
#include "ads/OrvoVideoAdsConfig.h"

#include "ads/AdsConfigJson.h"
#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"

const std::vector<std::string>& OrvoVideoAdsConfig::SdkMemberNames() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::string> names = {"vungle",  "vendorads", "adcolony", "yeahmobi", "apponboard",
                                                 "mopub",   "mobvista",  "ironsource", "applovin", "appnext",
                                                 "facebook", "admob",    "chartboost", "fyber"};
  return names;
}

OrvoVideoAdsConfig OrvoVideoAdsConfig::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  OrvoVideoAdsConfig config;
  if (const engine::Json* management = AdsConfigJson::OptionalObject(json, "management_config")) {
    ManagementConfig block;
    block.platform_cache_count = JsonRead::FieldOr<int>(*management, "platform_cache_count", 0);
    // Stays optional, so a block without an interval differs from one that says 0; the cache count
    // above falls back to 0 instead.
    block.cap_reset_interval = JsonRead::Optional<int>(*management, "cap_reset_interval");
    config.management_config = block;
  }
  if (const engine::Json* sdks = AdsConfigJson::OptionalObject(json, "sdk_config")) {
    // Created before any network is read: a section naming no known network gives a present, empty
    // map.
    config.sdk_config.emplace();
    // Looks up the known names one by one, so blocks are set in this list's order and other names
    // are passed over.
    for (const std::string& name : SdkMemberNames()) {
      if (const engine::Json* settings = AdsConfigJson::OptionalObject(*sdks, name)) {
        config.sdk_config->Set(name, OrvoVideoSingleSDKConfig::FromJson(*settings));
      }
    }
  }
  if (const engine::Json* placements = AdsConfigJson::OptionalObject(json, "placement_config")) {
    PlacementConfig lists;
    lists.global = AdsConfigJson::OptionalTextList(*placements, "global");
    lists.negative = AdsConfigJson::OptionalTextList(*placements, "negative");
    config.placement_config = lists;
  }
  return config;
}

std::optional<OrvoVideoAdsConfig> OrvoVideoAdsConfig::Parse(const std::string& text) {
  const auto json = AdsConfigJson::ParseObject(text, "the video ads configuration");
  if (!json) return std::nullopt;
  // One value of the wrong type rejects the whole configuration; no partly read result is
  // returned.
  try {
    return FromJson(*json);
  } catch (const engine::JsonError& error) {
    engine::Log::Warning(std::string("the video ads configuration is unreadable: ") + error.what());
    return std::nullopt;
  }
}
