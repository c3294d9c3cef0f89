#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/OrvoVideoAdType.h"
#include "ads/OrvoVideoSingleSDKConfig.h"
#include "engine/json/Json.h"

// One row of a video placement list: which network, its placement id, and
// how many shows a cap period allows (0 or less: capped from the start).
struct OrvoVideoPlacementIdModel {
  OrvoVideoAdType platform = OrvoVideoAdType::count;
  std::string placementId;
  int cap = 1;

  friend bool operator==(const OrvoVideoPlacementIdModel&, const OrvoVideoPlacementIdModel&) = default;
};

// A placement key ("global", "negative") and its rows in priority order.
struct OrvoVideoPlacementModel {
  std::string placementKey;
  std::vector<OrvoVideoPlacementIdModel> placementIdModels;

  friend bool operator==(const OrvoVideoPlacementModel&, const OrvoVideoPlacementModel&) = default;
};

struct OrvoVideoManagementConfigModel {
  int cap_reset_interval = 0;

  friend bool operator==(const OrvoVideoManagementConfigModel&, const OrvoVideoManagementConfigModel&) = default;
};

// The settings of the networks the video mediation knows; a network without
// a block takes no part in mediation. Bytedance never has one here.
struct OrvoVideoInitializationSDKModels {
  std::optional<OrvoVideoInitializationSDK> vungle;
  std::optional<OrvoVideoInitializationSDK> vendorads;
  std::optional<OrvoVideoInitializationSDK> ironsource;
  std::optional<OrvoVideoInitializationSDK> applovin;
  std::optional<OrvoVideoInitializationSDK> facebook;
  std::optional<OrvoVideoInitializationSDK> admob;
  std::optional<OrvoVideoInitializationSDK> chartboost;
  std::optional<OrvoVideoInitializationSDK> bytedance;

  // The network's block; null when it has none (adcolony, fyber and count
  // never do).
  const OrvoVideoInitializationSDK* GetSDKConfig(OrvoVideoAdType platform) const;
  // The block stored under a member name ("facebook" for fb_an); null for a
  // name this model has no member for.
  std::optional<OrvoVideoInitializationSDK>* MemberNamed(const std::string& name);

  // Members in the order above, each the settings or null.
  engine::Json ToJson(OrvoVideoSingleSDKConfig::ApiKey apiKey) const;
  static OrvoVideoInitializationSDKModels FromJson(const engine::Json& json);

  friend bool operator==(const OrvoVideoInitializationSDKModels&, const OrvoVideoInitializationSDKModels&) = default;
};

// What the rewarded-video mediation runs on, built from the server's text
// (OrvoVideoAdConfigConvert) or read back from the saved copy of the last
// start. It stays as built for the mediator's run.
struct OrvoVideoInitializationModel {
  std::optional<OrvoVideoManagementConfigModel> management_config;
  OrvoVideoInitializationSDKModels SDKs;
  // None only for a saved copy without the member.
  std::optional<std::vector<OrvoVideoPlacementModel>> placementModels;
  // The share of devices, in percent, that send the ad SDKs' own events.
  int internalEventPercentage = 0;

  // The first model whose key is exactly this text; null when none is.
  const OrvoVideoPlacementModel* GetPlacementModel(const std::string& placementKey) const;
  // The 1-based position of the first row of that key's list with this id;
  // -1 when there is none.
  int GetPlacementIdOrder(const std::string& placementKey, const std::string& placementId) const;
  // The configured cap period, when the model has the block.
  std::optional<int> CapResetInterval() const;

  // The form of the saved copy: "management_config", "SDKs",
  // "placementModels" (platform as its number) and "internalEventPercentage".
  engine::Json ToJson(OrvoVideoSingleSDKConfig::ApiKey apiKey) const;
  // Throws engine::JsonError for a value of the wrong type.
  static OrvoVideoInitializationModel FromJson(const engine::Json& json);

  friend bool operator==(const OrvoVideoInitializationModel&, const OrvoVideoInitializationModel&) = default;
};
