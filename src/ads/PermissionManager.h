#pragma once

#include <string>

// The consent gate, made from the remote privacy switch text (JSON). Until
// the consent dialog is built the gate never opens: CheckedCouldShow is
// false and ShowUI shows nothing. A text that is not valid JSON gives a
// closed gate (never an exception), so the caller's sign-in handling goes
// on.
class PermissionManager {
 public:
  explicit PermissionManager(const std::string& privacyConfig);

  bool ConfigValid() const { return configValid; }
  bool CheckedCouldShow() const { return false; }
  void ShowUI() { ++showUICalls; }
  int ShowUICalls() const { return showUICalls; }

 private:
  bool configValid = false;
  int showUICalls = 0;
};
