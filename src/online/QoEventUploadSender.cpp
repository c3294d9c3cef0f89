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
      engine::Json kept = engine::Json::object();
      for (auto it = record.begin(); it != record.end(); ++it) {
        if (HoldsSomething(it.value())) kept[it.key()] = it.value();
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
  const std::string text = trim ? RemoveEmptyMembers(batchText) : batchText;
  engine::Json body = engine::Json::object();
  try {
    body["data"] = SimpleEncryption::EncryptString(text);
  } catch (const engine::CryptoError&) {
    // No usable key in the settings: the batch stays queued.
    done(false);
    return;
  }
  QoEventNetworkManager::Instance().Post(
      Uri(route), engine::JsonText::Write(body), [done](const std::string&) { done(true); },
      [done](const OrvoNetwork::NetworkError&) { done(false); });
}

}  // namespace QoEventSystem
