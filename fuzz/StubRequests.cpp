// The stub backend's request handling in process, over one service and its
// in-memory state for the whole run. An input is a request: its first line
// the method, its second the target, then header lines up to an empty line,
// then the body. The Host is always the stub's own, and a first byte with
// its low bit set signs the body as the game would, so that the routes'
// deeper checks are reached. Every request gets an answer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "HttpServer.h"
#include "StubService.h"
#include "StubSettings.h"
#include "StubState.h"
#include "engine/crypto/Md5.h"
#include "engine/json/JsonText.h"

namespace {

constexpr const char* kSalt = "fuzz-salt";

stub_backend::StubService& Service() {
  static stub_backend::StubService* service = [] {
    stub_backend::StubSettings settings;
    settings.salt = kSalt;
    settings.clientName = "skyport_fuzz";
    settings.analyticsKey = "0123456789abcdef";
    settings.remoteConfig = engine::Json::object();
    settings.socialAccounts["1001"] = {"1001", "Fuzz Friend", {"1002"}};
    std::vector<std::string> warnings;
    auto* made = new stub_backend::StubService(std::move(settings),
                                               std::make_unique<stub_backend::StubState>("", warnings));
    made->SetPort(8010);
    // Scripted waits end at once: a fuzzed fault must not stall the run.
    made->Stop();
    return made;
  }();
  return *service;
}

std::string NextLine(const std::string& text, std::size_t& at) {
  const std::size_t end = text.find('\n', at);
  std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
  at = end == std::string::npos ? text.size() : end + 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool sign = (data[0] & 1) != 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::size_t at = 0;
  stub_backend::HttpRequestIn request;
  request.method = NextLine(text, at);
  const std::string target = NextLine(text, at);
  const std::size_t question = target.find('?');
  request.path = target.substr(0, question);
  if (question != std::string::npos) request.query = target.substr(question + 1);
  for (std::string line = NextLine(text, at); !line.empty() && at <= text.size(); line = NextLine(text, at)) {
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos) request.headers[line.substr(0, colon)] = line.substr(colon + 1);
    if (at >= text.size()) break;
  }
  request.body = at < text.size() ? text.substr(at) : std::string();
  request.headers["host"] = "127.0.0.1:8010";
  if (sign) {
    request.headers.try_emplace("content-type", "application/json");
    request.headers.try_emplace("client-name", "skyport_fuzz");
    request.headers.try_emplace("client-version", "1.12.0");
    request.query += (request.query.empty() ? "" : "&") + std::string("accesskey=") +
                     engine::Md5::Hex(request.body + engine::Md5::Hex(kSalt));
  }
  stub_backend::HttpResponseOut answer;
  try {
    answer = Service().Handle(request);
  } catch (const std::exception&) {
    // The server answers 500 for a handler that throws; the stub goes on.
    return 0;
  }
  if (!answer.drop && (answer.status < 100 || answer.status > 999)) std::abort();
  return 0;
}
