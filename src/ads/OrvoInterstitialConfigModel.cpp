/*
 * Reads the server's interstitial configuration from JSON, writes it back and finds one network's
 * settings block. A single table pairs each JSON member name with its struct field; reading,
 * writing and both lookups walk it, so they agree on the names. Parse wraps FromJson and turns its
 * JSON errors into a logged empty result. A section missing from the input stays an empty optional
 * instead of getting defaults, so later code can tell absent from empty.
 */
#include "ads/OrvoInterstitialConfigModel.h"

#include <array>
#include <string_view>
#include <utility>

#include "ads/AdNetworkTable.h"
#include "ads/AdsConfigJson.h"
#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"

namespace {

using Member = std::optional<OrvoInterstitialSinglePlatformSDKConfigModel> OrvoInterstitialSDKConfigModel::*;

// A network added to the struct needs a row here too: without one its block is neither read,
// written nor found.
const std::array<std::pair<const char*, Member>, 5>& Members() {
  static const std::array<std::pair<const char*, Member>, 5> members = {{
      {"facebook", &OrvoInterstitialSDKConfigModel::facebook},
      {"ironsource", &OrvoInterstitialSDKConfigModel::ironsource},
      {"admob", &OrvoInterstitialSDKConfigModel::admob},
      {"applovin", &OrvoInterstitialSDKConfigModel::applovin},
      {"vungle", &OrvoInterstitialSDKConfigModel::vungle},
  }};
  return members;
}

}  // namespace

const OrvoInterstitialSinglePlatformSDKConfigModel* OrvoInterstitialSDKConfigModel::GetSDKConfig(
    WzInterstitialAdPlatform platform) const {
  // Goes from the enumerator to the network's config name and from there to the field: fb_an has
  // the config name "facebook" and so gets the facebook block.
  const AdNetworkRow* network = AdNetworkTable::Of(platform);
  if (network == nullptr) return nullptr;
  for (const auto& [memberName, member] : Members()) {
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address.
    if (std::string_view(memberName) != network->configField) continue;
    const std::optional<OrvoInterstitialSinglePlatformSDKConfigModel>& block = this->*member;
    // Points into this model, so the result is valid only while the model lives and its block is
    // not reset.
    return block.has_value() ? &*block : nullptr;
  }
  return nullptr;
}

std::optional<OrvoInterstitialSinglePlatformSDKConfigModel>* OrvoInterstitialSDKConfigModel::MemberNamed(
    std::string_view name) {
  for (const auto& [memberName, member] : Members()) {
    // Hands out the optional itself, not its content, so that a caller can fill a block that is
    // still empty.
    if (name == memberName) return &(this->*member);
  }
  return nullptr;
}

OrvoInterstitialConfigModel OrvoInterstitialConfigModel::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  OrvoInterstitialConfigModel config;
  if (const engine::Json* management = AdsConfigJson::OptionalObject(json, "management_config")) {
    config.management_config = OrvoInterstitialManagementConfigModel{
        JsonRead::Optional<int>(*management, "cap_reset_interval")};
  }
  if (const engine::Json* sdks = AdsConfigJson::OptionalObject(json, "sdk_config")) {
    // An sdk_config object that names none of the table's networks still gives a present model,
    // with all blocks empty; names outside the table are dropped.
    OrvoInterstitialSDKConfigModel models;
    for (const auto& [name, member] : Members()) {
      if (const engine::Json* block = AdsConfigJson::OptionalObject(*sdks, name)) {
        models.*member = OrvoInterstitialSinglePlatformSDKConfigModel::FromJson(*block);
      }
    }
    config.sdk_config = std::move(models);
  }
  if (const engine::Json* placements = AdsConfigJson::OptionalObject(json, "placement_config")) {
    config.placement_config = OrvoInterstitialPlacementModel{AdsConfigJson::OptionalTextList(*placements, "global")};
  }
  config.internalEventPercentage = JsonRead::FieldOr<int>(json, "internalEventPercentage", 0);
  return config;
}

std::optional<OrvoInterstitialConfigModel> OrvoInterstitialConfigModel::Parse(const std::string& text) {
  const auto json = AdsConfigJson::ParseObject(text, "the interstitial ads configuration");
  if (!json) return std::nullopt;
  // Only JSON errors become an empty result; any other exception passes through to the caller.
  try {
    return FromJson(*json);
  } catch (const engine::JsonError& error) {
    engine::Log::Warning(std::string("the interstitial ads configuration is unreadable: ") + error.what());
    return std::nullopt;
  }
}

// Mirrors FromJson, with empty sections and empty network blocks written as null. An unset
// cap_reset_interval is left out instead, which keeps a present but empty management section apart
// from a missing one. The apiKey choice is handed to each network block.
engine::Json OrvoInterstitialConfigModel::ToJson(OrvoVideoSingleSDKConfig::ApiKey apiKey) const {
  engine::Json json = engine::Json::object();
  if (management_config) {
    json["management_config"] = engine::Json::object();
    if (management_config->cap_reset_interval) {
      json["management_config"]["cap_reset_interval"] = *management_config->cap_reset_interval;
    }
  } else {
    json["management_config"] = nullptr;
  }
  if (sdk_config) {
    engine::Json sdks = engine::Json::object();
    for (const auto& [name, member] : Members()) {
      const auto& block = (*sdk_config).*member;
      sdks[name] = block ? block->ToJson(apiKey) : engine::Json(nullptr);
    }
    json["sdk_config"] = std::move(sdks);
  } else {
    json["sdk_config"] = nullptr;
  }
  // Three cases: a list gives an object with "global", a section without a list gives an empty
  // object, and no section gives null.
  if (placement_config && placement_config->global) {
    json["placement_config"] = {{"global", *placement_config->global}};
  } else {
    json["placement_config"] = placement_config ? engine::Json::object() : engine::Json(nullptr);
  }
  json["internalEventPercentage"] = internalEventPercentage;
  return json;
}
