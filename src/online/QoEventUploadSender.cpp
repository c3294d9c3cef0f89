#include "online/QoEventUploadSender.h"

#include "engine/crypto/CryptoError.h"
#include "engine/json/JsonText.h"
#include "online/QoEventNetworkManager.h"
#include "online/QoEventSettings.h"
#include "online/SimpleEncryption.h"

namespace QoEventSystem {
namespace {

bool HoldsSomething(const engine::Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return !value.get_ref<const std::string&>().empty();
  if (value.is_number_float()) return value.get<double>() != 0.0;
  if (value.is_number()) return value.get<std::int64_t>() != 0;
  return false;
}

}  // namespace

std::string QoEventUploadSender::Uri(const std::string& route) {
  std::string host = QoEventSettings::Host();
  while (!host.empty() && host.back() == '/') host.pop_back();
  std::string path = "/v2/" + route;
  // "/v2/" + "/in-app-…": the doubled slash is one.
  if (const auto doubled = path.find("//"); doubled != std::string::npos) path.erase(doubled, 1);
  return host + path;
}

std::string QoEventUploadSender::RemoveEmptyMembers(const std::string& batchText) {
  auto json = engine::JsonText::TryParse(batchText);
  if (!json || !json->is_object()) return batchText;
  if (auto events = json->find("events"); events != json->end() && events->is_array()) {
    for (auto& record : *events) {
      if (!record.is_object()) continue;
      // Members are unique: the kept ones are moved over in their order.
      engine::Json kept = engine::Json::object();
      auto& keptMembers = static_cast<engine::Json::object_t::Container&>(kept.get_ref<engine::Json::object_t&>());
      for (auto& [key, value] : record.get_ref<engine::Json::object_t&>()) {
        if (HoldsSomething(value)) keptMembers.emplace_back(key, std::move(value));
      }
      record = std::move(kept);
    }
  }
  return engine::JsonText::Write(*json);
}

void QoEventUploadSender::SendEventsData(const std::string& batchText, Completion done) {
  if (batchText.empty()) {
    done(true);
    return;
  }
  std::string data;
  try {
    data = SimpleEncryption::EncryptString(batchText);
  } catch (const engine::CryptoError&) {
    // No usable key in the settings: the batch stays queued.
    done(false);
    return;
  }
  // {"data": …} as the JSON writer gives it; Base64 needs no escapes, so the
  // payload is not scanned and copied once more.
  std::string body = "{\"data\":\"";
  body.reserve(body.size() + data.size() + 2);
  body += data;
  body += "\"}";
  QoEventNetworkManager::Instance().Post(
      Uri(route), body, [done](const std::string&) { done(true); },
      [done](const OrvoNetwork::NetworkError&) { done(false); });
}

}  // namespace QoEventSystem
