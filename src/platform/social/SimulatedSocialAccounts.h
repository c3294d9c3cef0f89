#pragma once

#include <string>
#include <vector>

namespace platform {

// The accounts of the simulated social network, from the shipped
// Config/SimulatedSocialAccounts.json (the stub backend reads the same file).
struct SimulatedSocialAccounts {
  struct Account {
    std::string id;
    std::string name;
  };

  static constexpr const char* kAsset = "Config/SimulatedSocialAccounts";

  std::vector<Account> accounts;
  // Not empty when the file could not be read: what went wrong, naming it.
  std::string error;

  // Reads the file; an unreadable file gives no accounts, the error, and one
  // logged error line.
  static SimulatedSocialAccounts Load();
};

}  // namespace platform
