/*
 * Moves the common batch data between the struct, a batch and JSON. WriteTo and ReadFrom walk the
 * same member table, so a member missing from it is neither written nor read. PopulateData
 * bypasses the table and copies the whole struct.
 */
#include "online/QoEventBaseData.h"

#include <algorithm>
#include <cctype>

namespace QoEventSystem {
namespace {

// One table of the text members keeps writer and reader in step.
template <typename Data, typename Visit>
void ForEachMember(Data& data, Visit visit) {
  visit("ad_sdk_version", data.ad_sdk_version);
  visit("country", data.country);
  visit("bundle_id", data.bundle_id);
  visit("app_name", data.app_name);
  visit("platform", data.platform);
  visit("app_version", data.app_version);
  visit("os_version", data.os_version);
  visit("wifi", data.wifi);
  visit("country_code", data.country_code);
  visit("user_id", data.user_id);
  visit("customer_user_id", data.customer_user_id);
  visit("appsflyer_device_id", data.appsflyer_device_id);
  visit("user_group", data.user_group);
  visit("device_type", data.device_type);
  visit("idfv", data.idfv);
  visit("idfa", data.idfa);
  visit("android_id", data.android_id);
  visit("gaid", data.gaid);
  visit("session", data.session);
  visit("init_time", data.init_time);
  visit("time", data.time);
}

}  // namespace

void QoEventBaseData::PopulateData(QoEventBaseData& batch) const {
  // The whole-struct assignment below would overwrite the batch's own time, so it is set aside
  // first and put back afterwards.
  const std::string batchTime = batch.time;
  batch = *this;
  batch.time = batchTime;
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(batch.platform.begin(), batch.platform.end(), batch.platform.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // This has to follow the copy, which would otherwise bring back the source's own country.
  batch.country = batch.country_code;
}

void QoEventBaseData::WriteTo(engine::Json& json) const {
  ForEachMember(*this, [&json](const char* name, const auto& value) { json[name] = value; });
}

void QoEventBaseData::ReadFrom(const engine::Json& json) {
  ForEachMember(*this, [&json](const char* name, auto& value) {
    const auto it = json.find(name);
    if (it == json.end()) return;
    using T = std::decay_t<decltype(value)>;
    // The type is checked before reading, so a text "true" for wifi is skipped instead of making
    // the conversion throw.
    if constexpr (std::is_same_v<T, bool>) {
      if (it->is_boolean()) value = it->template get<bool>();
    } else {
      if (it->is_string()) value = it->template get<std::string>();
    }
  });
}

}  // namespace QoEventSystem
