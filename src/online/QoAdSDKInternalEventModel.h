/*
 * Holds the fields of one ads record and walks them by name, so generic code can handle the record
 * without knowing its members. Fields shared with other event kinds, such as event_name, come from
 * QoEventModel.
 */
#pragma once

#include <cstdint>
#include <string>

#include "online/QoEventModel.h"

namespace QoEventSystem {

// One step of the ads mediation.
struct QoAdSDKInternalEventModel : QoEventModel {
  static constexpr const char* kTypeName = "QoEventSystem.QoAdSDKInternalEventModel";

  std::string ad_format;
  std::string ad_platform;
  std::string placement_key;
  std::string placement_id;
  std::int32_t placement_order = 0;
  std::string error_code;
  std::string error_message;
  std::string place;
  std::string top_ready_placement_id;
  std::int64_t ms_interval_since_sdk_launch = 0;
  std::string try_play_result;
  std::int32_t fillth_in_platform_since_launch = 0;
  std::int32_t fillth_since_launch = 0;
  std::string ad_config;

  // Self is deduced, so a const record offers its members read-only and a mutable one lets the
  // visitor write them. The common fields go first. A new member needs its own line here, or
  // visitors will not see it.
  template <typename Self, typename V>
  static void Visit(Self& self, V visit) {
    VisitCommon(self, visit);
    visit("ad_format", self.ad_format);
    visit("ad_platform", self.ad_platform);
    visit("placement_key", self.placement_key);
    visit("placement_id", self.placement_id);
    visit("placement_order", self.placement_order);
    visit("error_code", self.error_code);
    visit("error_message", self.error_message);
    visit("place", self.place);
    visit("top_ready_placement_id", self.top_ready_placement_id);
    visit("ms_interval_since_sdk_launch", self.ms_interval_since_sdk_launch);
    visit("try_play_result", self.try_play_result);
    visit("fillth_in_platform_since_launch", self.fillth_in_platform_since_launch);
    visit("fillth_since_launch", self.fillth_since_launch);
    visit("ad_config", self.ad_config);
  }
};

}  // namespace QoEventSystem
