#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/OrvoVideoSingleSDKConfig.h"
#include "engine/core/OrderedMap.h"
#include "engine/json/Json.h"

namespace OrvoAdsDemo {

// The ads test scene's own video configuration format: the server's, with a
// "bytedance" block besides. Blocks are kept by member name, in the text's
// order; names outside the format are ignored.
struct OrvoVideoAdsConfig {
  static const std::vector<std::string>& SdkMemberNames();

  std::optional<int> cap_reset_interval;
  engine::OrderedMap<std::string, OrvoVideoSingleSDKConfig> sdk_config;
  std::optional<std::vector<std::string>> global;
  std::optional<std::vector<std::string>> negative;

  // Throws engine::JsonError for a value of the wrong type.
  static OrvoVideoAdsConfig FromJson(const engine::Json& json);
};

}  // namespace OrvoAdsDemo
