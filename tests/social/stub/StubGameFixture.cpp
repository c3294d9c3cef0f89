/*
 * Brings up a backend inside the test process and points the game at it: server address, curl
 * transport, device info and sign-in are set in the constructor, before a test body can boot the
 * game. StepUntil then drives frames while real time passes, and Control builds on it to turn an
 * asynchronous request into a blocking one.
 */
#include "StubGameFixture.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/json/JsonText.h"
#include "engine/net/HttpClient.h"
#include "online/BackendSettings.h"
#include "online/DeviceCommonInfoEditor.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"

namespace social_testing {

StubGameFixture::StubGameFixture() {
  stub_backend::StubOptions options;
  // Port 0 lets the system pick a free port, so the address has to be read after Start.
  options.port = 0;
  // Both paths hang on the working directory, so the tests must run from the one that holds tools
  // and assets.
  options.fixturesDir = (std::filesystem::current_path() / "tools/stub-backend/fixtures").string();
  options.appConfigFile = (std::filesystem::current_path() / "assets/Config/app_config.ini").string();
  options.log = [](const std::string&) {};
  stub = std::make_unique<stub_backend::StubBackend>(options);
  stub->Start();
  BackendSettings::UseLocalPeer(stub->Address());
  engine::HttpClient::UseTransport(std::make_shared<engine::CurlHttpTransport>());
  OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(std::make_shared<OrvoNetwork::DeviceCommonInfoEditor>());
  // The real sign-in, against the stub.
  GameManager::SetLoginClient(nullptr);
}

StubGameFixture::~StubGameFixture() {
  OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(nullptr);
  stub->Stop();
}

bool StubGameFixture::StepUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // A condition that already holds returns true without stepping a frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    host.Step();
  }
  return true;
}

std::optional<engine::Json> StubGameFixture::Control(const std::string& path, const engine::Json& body) {
  std::optional<engine::Json> answer;
  bool done = false;
  auto handle = [&](const engine::HttpResult& result) {
    // Set on failure too, so a refused request ends the wait and leaves the answer empty.
    done = true;
    if (result.Succeeded()) answer = engine::JsonText::Parse(result.body);
  };
  engine::HttpClient& http = engine::HttpClient::Instance();
  if (body.is_null()) {
    http.Send(engine::HttpRequest::Get(stub->Address() + path), handle);
  } else {
    http.Send(engine::HttpRequest::PostText(stub->Address() + path, body.dump(), {{"Content-Type", "application/json"}}),
              handle);
  }
  EXPECT_TRUE(StepUntil([&] { return done; })) << path;
  return answer;
}

}  // namespace social_testing
