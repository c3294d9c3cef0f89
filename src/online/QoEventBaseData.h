#pragma once

#include <string>

#include "engine/json/Json.h"

namespace QoEventSystem {

// The common data every analytics batch carries, in the order it is written.
struct QoEventBaseData {
  std::string ad_sdk_version;
  std::string country;
  std::string bundle_id;
  std::string app_name;
  std::string platform;
  std::string app_version;
  std::string os_version;
  bool wifi = false;
  std::string country_code;
  std::string user_id;
  std::string customer_user_id;
  std::string appsflyer_device_id;
  std::string user_group;
  std::string device_type;
  std::string idfv;
  std::string idfa;
  std::string android_id;
  std::string gaid;
  std::string session;
  std::string init_time;
  std::string time;

  bool IsAdvertiseIDConfiged() const { return !gaid.empty(); }
  void SetAdvertiseId(const std::string& id) { gaid = id; }
  // Copies the common members into a batch about to be sent: the platform
  // lower-cased and `country` taken from `country_code`.
  void PopulateData(QoEventBaseData& batch) const;

  void WriteTo(engine::Json& json) const;
  // Members missing or of another type keep their defaults.
  void ReadFrom(const engine::Json& json);
};

}  // namespace QoEventSystem
