#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "stub-backend/StubBackend.h"

namespace stub_backend {

struct SocialAccount {
  std::string id;
  std::string name;
  std::vector<std::string> friends;
};

// What the stub reads at start: the signing salt and client name of the app
// configuration, the remote configuration of the fixtures and the simulated
// social accounts. A file that does not read stops the start, naming the
// file (and the line where the reader tells one).
struct StubSettings {
  std::string salt;
  std::string clientName;
  // [analytics] payload_key: the key of the analytics uploads; empty when
  // the configuration has none (the analytics routes then answer 503).
  std::string analyticsKey;
  engine::Json remoteConfig;
  std::map<std::string, SocialAccount> socialAccounts;

  static StubSettings Load(const StubOptions& options);
};

}  // namespace stub_backend
