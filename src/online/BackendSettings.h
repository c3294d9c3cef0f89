#pragma once

#include <string>

// Where the game's backend lives: the production and the development base
// address, deployment settings of the [backend] section of
// "Config/app_config". The development one is used only while the debug
// switch for it is on (developer builds only).
class BackendSettings {
 public:
  static constexpr const char* kAsset = "Config/app_config";
  static constexpr const char* kSection = "backend";

  static const std::string& FormalServerAddress();
  static const std::string& DevServerAddress();
  // The address in force now.
  static const std::string& ServerAddress();
};
