#pragma once

#include <string>

#include "engine/json/Json.h"

// One network's settings in a mediation configuration, alike on both sides
// and in the run-time models. Members that the server left out read 0 (or
// ""); the rules that turn 0 into the defaults are OrvoAdDerivedSettings'.
// Adapters read app_id and max_concurrent_placement_number; the failure
// rules are the mediation's.
struct OrvoVideoSingleSDKConfig {
  std::string app_id;
  std::string api_key;
  int id_failure_retry_interval = 0;
  int id_max_failure_count = 0;
  // The wire spells it so.
  int id_max_continous_failure_count = 0;
  int max_concurrent_placement_number = 0;

  // Throws engine::JsonError for a member of the wrong type.
  static OrvoVideoSingleSDKConfig FromJson(const engine::Json& json);
  // How api_key is written: kept (the full model), left out (the saved copy,
  // which no adapter reads it from) or masked (a text shown on screen).
  enum class ApiKey { Keep, Omit, Mask };
  engine::Json ToJson(ApiKey apiKey) const;

  friend bool operator==(const OrvoVideoSingleSDKConfig&, const OrvoVideoSingleSDKConfig&) = default;
};

// The run-time video model and the interstitial configuration hold the same
// record under their own names.
using OrvoVideoInitializationSDK = OrvoVideoSingleSDKConfig;
using OrvoInterstitialSinglePlatformSDKConfigModel = OrvoVideoSingleSDKConfig;
