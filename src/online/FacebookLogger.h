#pragma once

#include <string>

// The social network's app events. Until the social SDK is wired in they go
// nowhere.
class FacebookLogger {
 public:
  static void Launch(const std::string& text);
};
