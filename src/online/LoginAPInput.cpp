/*
 * Writes the sign-in body as an action and three objects filled from the device-fact fetcher. Some
 * facts, such as the device id, the model and the country code, go into two of the objects, so a
 * change to one of them must consider both places. No copy is held here: each write asks the
 * fetcher and the reachability again.
 */
#include "online/LoginAPInput.h"

#include "engine/net/NetworkReachability.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"

namespace OrvoNetwork {
namespace {

// Keeps a missing fact apart from an empty one: nullopt becomes JSON null, "" stays an empty
// string.
engine::Json TextOrNull(const std::optional<std::string>& text) {
  return text ? engine::Json(*text) : engine::Json(nullptr);
}

}  // namespace

std::string LoginAPInput::NetworkTypeName() {
  switch (engine::NetworkReachability::Current()) {
    case engine::Reachability::None: return "NotReachable";
    case engine::Reachability::CarrierData: return "ReachableViaCarrierDataNetwork";
    case engine::Reachability::LocalNetwork: return "ReachableViaLocalAreaNetwork";
  }
  // Reached just for a value outside the listed enumerators, which then counts as no network.
  return "NotReachable";
}

void LoginAPInput::WriteFields(engine::Json& body) const {
  using Facts = OrvoDeviceCommonInfoFetcher;
  body["action"] = action;

  engine::Json device = engine::Json::object();
  device["device_id"] = Facts::DeviceId();
  device["advertise_id"] = Facts::AdvertiseId();
  device["localizedModel"] = Facts::LocalizedModel();
  device["device_model"] = Facts::DeviceModel();
  device["os_TypeVersion"] = Facts::OSTypeVersion();
  // Sent as the text "YES" or "NO", not as a JSON boolean.
  device["needWuPower"] = Facts::IsDeviceOutOfControl() ? "YES" : "NO";
  device["platform"] = Facts::Platform();
  // An explicit null keeps the key in the body; leaving the line out would drop the member
  // altogether.
  device["message_name"] = nullptr;
  body["device_info"] = std::move(device);

  engine::Json login = engine::Json::object();
  login["country_code"] = Facts::CountryCode();
  login["device_id"] = Facts::DeviceId();
  login["device_model"] = Facts::DeviceModel();
  login["network_type"] = NetworkTypeName();
  login["network_config"] = Facts::NewtworkConfig();
  login["carrier"] = TextOrNull(Facts::Carrier());
  login["os_TypeVersion"] = Facts::OSTypeVersion();
  body["login_info"] = std::move(login);

  engine::Json user = engine::Json::object();
  user["name"] = Facts::DeviceSavedUserName();
  user["country_code"] = Facts::CountryCode();
  user["timezone"] = Facts::TimeZone();
  // These five are likewise written as null, so "user" has the same members at every sign-in.
  for (const char* unset : {"category", "media_source", "af_channel", "campaign_id", "ut"}) user[unset] = nullptr;
  body["user"] = std::move(user);
}

}  // namespace OrvoNetwork
