/*
 * Reads the backend settings from the config asset on first use and serves them for the rest of
 * the process. All getters share the one Settings object in Loaded, and UseLocalPeer overwrites it
 * in place, so later reads see the peer's address.
 */
#include "online/BackendSettings.h"

#include "foundation/debug/DebugManager.h"
#include "engine/core/Log.h"
#include "engine/ini/IniFile.h"
#include "engine/resource/Resources.h"

namespace {

struct Settings {
  std::string formal;
  std::string dev;
  std::optional<std::string> salt;
  std::string graphHost;
  std::optional<std::string> localPeer;
};

Settings& Loaded() {
  static Settings settings = [] {
    // A missing asset is parsed as empty text, so the fallbacks below apply and the missing
    // production address is logged instead of ending the run.
    const auto ini = engine::IniFile::Parse(engine::Resources::LoadText(BackendSettings::kAsset).value_or(""));
    Settings read;
    read.formal = ini.GetOr(BackendSettings::kSection, "formal_server_address", "");
    read.dev = ini.GetOr(BackendSettings::kSection, "dev_server_address", "");
    // Read with Get, not GetOr, so that a missing salt stays distinct from one that is present but
    // empty.
    read.salt = ini.Get(BackendSettings::kSection, "signing_salt");
    read.graphHost = ini.GetOr(BackendSettings::kSection, "graph_host", "https://graph.facebook.com");
    if (read.formal.empty()) engine::Log::Error("Config/app_config has no [backend] formal_server_address");
    return read;
  }();
  return settings;
}

}  // namespace

const std::string& BackendSettings::FormalServerAddress() { return Loaded().formal; }
const std::string& BackendSettings::DevServerAddress() { return Loaded().dev; }

const std::string& BackendSettings::ServerAddress() {
  // Decided on each call, so a change of the debug switch applies from the next address lookup.
  return DebugManager::Instance().IsDevelopmentServer() ? DevServerAddress() : FormalServerAddress();
}

const std::optional<std::string>& BackendSettings::SigningSalt() { return Loaded().salt; }
const std::string& BackendSettings::GraphHost() { return Loaded().graphHost; }

void BackendSettings::UseLocalPeer(const std::string& baseAddress) {
  // Loading comes first, so the file's values cannot overwrite the peer's later. The salt is left
  // as the file gave it.
  Settings& settings = Loaded();
  settings.localPeer = baseAddress;
  settings.formal = baseAddress;
  settings.dev = baseAddress;
  // The peer serves the profile pictures of the run too.
  settings.graphHost = baseAddress;
}

const std::optional<std::string>& BackendSettings::LocalPeer() { return Loaded().localPeer; }
