#pragma once

#include <optional>
#include <string>

// Where the game's backend lives and how requests to it are signed:
// deployment settings of the [backend] section of "Config/app_config" (the
// production and the development base address, the signing salt, the host
// of the social profile pictures). The development address is used only
// while the debug switch for it is on (developer builds only).
//
// A run pointed at a local peer (the command line's --backend) replaces both
// base addresses and the picture host with the peer's for the whole process.
class BackendSettings {
 public:
  static constexpr const char* kAsset = "Config/app_config";
  static constexpr const char* kSection = "backend";

  static const std::string& FormalServerAddress();
  static const std::string& DevServerAddress();
  // The address in force now.
  static const std::string& ServerAddress();

  // The signing salt shared with the backend; nullopt when the setting is
  // missing. Never log it.
  static const std::optional<std::string>& SigningSalt();
  // The host that serves social profile pictures ("https://graph...").
  static const std::string& GraphHost();

  // Points both base addresses at a peer on this machine (already checked
  // to be loopback) for the rest of the process.
  static void UseLocalPeer(const std::string& baseAddress);
  static const std::optional<std::string>& LocalPeer();
};
