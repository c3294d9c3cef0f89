#include "online/BackendSettings.h"

#include "devtools/DebugManager.h"
#include "engine/core/Log.h"
#include "engine/ini/IniFile.h"
#include "engine/resource/Resources.h"

namespace {

struct Addresses {
  std::string formal;
  std::string dev;
};

const Addresses& Loaded() {
  static const Addresses addresses = [] {
    const auto ini = engine::IniFile::Parse(engine::Resources::LoadText(BackendSettings::kAsset).value_or(""));
    Addresses read;
    read.formal = ini.GetOr(BackendSettings::kSection, "formal_server_address", "");
    read.dev = ini.GetOr(BackendSettings::kSection, "dev_server_address", "");
    if (read.formal.empty()) engine::Log::Error("Config/app_config has no [backend] formal_server_address");
    return read;
  }();
  return addresses;
}

}  // namespace

const std::string& BackendSettings::FormalServerAddress() { return Loaded().formal; }
const std::string& BackendSettings::DevServerAddress() { return Loaded().dev; }

const std::string& BackendSettings::ServerAddress() {
  return DebugManager::Instance().IsDevelopmentServer() ? DevServerAddress() : FormalServerAddress();
}
