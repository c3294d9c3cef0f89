/*
 * Reads the demo video configuration from JSON with two degrees of strictness. A root that is not
 * an object, or a placement list of the wrong shape, throws; a missing or mistyped section is
 * skipped and leaves the defaults standing.
 */
#include "ads/OrvoAdsDemoConfig.h"

#include "engine/json/JsonError.h"

namespace OrvoAdsDemo {
namespace {

// No value means the list is absent or null, while an empty vector means it was given as []. One
// row that is not text fails the whole list.
std::optional<std::vector<std::string>> Rows(const engine::Json& lists, const char* key) {
  const auto found = lists.find(key);
  if (found == lists.end() || found->is_null()) return std::nullopt;
  if (!found->is_array()) throw engine::JsonError(std::string("\"") + key + "\": not a list");
  std::vector<std::string> rows;
  for (const auto& row : *found) {
    if (!row.is_string()) throw engine::JsonError(std::string("\"") + key + "\": a row that is no text");
    rows.push_back(row.get<std::string>());
  }
  return rows;
}

}  // namespace

const std::vector<std::string>& OrvoVideoAdsConfig::SdkMemberNames() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<std::string> names = {"vungle",   "vendorads", "adcolony", "yeahmobi",   "apponboard",
                                                 "mopub",    "mobvista",  "ironsource", "applovin", "appnext",
                                                 "facebook", "admob",     "chartboost", "fyber",    "bytedance"};
  return names;
}

OrvoVideoAdsConfig OrvoVideoAdsConfig::FromJson(const engine::Json& json) {
  if (!json.is_object()) throw engine::JsonError("the demo video configuration is not an object");
  OrvoVideoAdsConfig config;
  if (const auto management = json.find("management_config"); management != json.end() && management->is_object()) {
    if (const auto cap = management->find("cap_reset_interval"); cap != management->end() && cap->is_number()) {
      config.cap_reset_interval = cap->get<int>();
    }
  }
  if (const auto sdks = json.find("sdk_config"); sdks != json.end() && sdks->is_object()) {
    for (const auto& [name, block] : sdks->items()) {
      const auto& known = SdkMemberNames();
      // Unknown names are dropped before their block is parsed, so its content cannot make the
      // read fail; a null block counts as absent.
      if (block.is_null() || std::find(known.begin(), known.end(), name) == known.end()) continue;
      config.sdk_config.Set(name, OrvoVideoSingleSDKConfig::FromJson(block));
    }
  }
  if (const auto lists = json.find("placement_config"); lists != json.end() && lists->is_object()) {
    config.global = Rows(*lists, "global");
    config.negative = Rows(*lists, "negative");
  }
  return config;
}

}  // namespace OrvoAdsDemo
