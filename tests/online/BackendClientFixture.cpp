/*
 * Puts the backend client in a closed setting: settings on disk, a fixed clock, a fake transport
 * and fixed device facts. Tests script the transport, make a call, step the host, then read the
 * sent request or the recorded outcomes through the helpers here.
 */
#include "BackendClientFixture.h"

#include <fstream>

#include "engine/json/JsonText.h"
#include "engine/net/HttpClient.h"
#include "engine/resource/Resources.h"
#include "online/DeviceCommonInfoEditor.h"
#include "online/NetworkExtensions.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"

namespace testing_support {

BackendClientFixture::BackendClientFixture(const std::string& extraSettings) {
  // Appended, so settings already in the file stay. The temporary stream closes at the end of this
  // statement, which puts the text on disk before later code reads it. Extra settings land in
  // [backend] unless they open their own section.
  std::ofstream(engine::Resources::Root() / "Config" / "app_config.ini", std::ios::app)
      << "[app_config]\numengid = u\nplatform = desktop\nClientName = skyport_test\nAppsFlyer = a\n"
         "name = Skyport\npackagename = test.skyport\n"
         "[backend]\nformal_server_address = https://backend.test\ndev_server_address = http://127.0.0.1:8010\n"
         "signing_salt = abc\n"
      << extraSettings;
  engine::DeviceClock::Install(clock);
  engine::HttpClient::UseTransport(transport);
  OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(std::make_shared<OrvoNetwork::DeviceCommonInfoEditor>());
}

BackendClientFixture::~BackendClientFixture() {
  OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(nullptr);
  engine::DeviceClock::ResetToSystem();
}

std::function<void(OrvoNetwork::ErrorState, std::int32_t, const std::string&)> BackendClientFixture::Fails() {
  return [this](OrvoNetwork::ErrorState state, std::int32_t code, const std::string& message) {
    outcomes.push_back({false, "", state, code, message});
  };
}

const engine::HttpRequest& BackendClientFixture::LastRequest() const {
  // back() on an empty list is undefined, so a test that sent nothing fails with a clear message.
  if (transport->Requests().empty()) throw std::logic_error("no request was sent");
  return transport->Requests().back();
}

engine::Json BackendClientFixture::LastBody() const {
  engine::Json body = engine::JsonText::Parse(LastRequest().body);
  // Only an existing timestamp is replaced; a body without one stays without.
  if (body.contains("timestamp")) body["timestamp"] = 0;
  return body;
}

std::optional<std::string> BackendClientFixture::Header(const engine::HttpRequest& request, const std::string& name) {
  for (const auto& [key, value] : request.headers) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::string BackendClientFixture::AccesskeyOf(const std::string& body) {
  return OrvoNetwork::NetworkExtensions::MD5EncrptWithSand(body, kSalt);
}

}  // namespace testing_support
