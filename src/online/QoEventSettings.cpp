/*
 * Reads the analytics hosts and payload key from the game's config and keeps them in one
 * process-wide copy. Every getter goes through Loaded, which refreshes that copy when the resource
 * root changes and then lays the local peer, if set, over both hosts.
 */
#include "online/QoEventSettings.h"

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/ini/IniFile.h"
#include "engine/resource/Resources.h"
#include "online/QoDebugMode.h"

namespace QoEventSystem {
namespace {

struct Settings {
  std::filesystem::path root;
  std::string formal;
  std::string dev;
  std::string key;
};

Settings Read() {
    const auto ini = engine::IniFile::Parse(engine::Resources::LoadText("Config/app_config").value_or(""));
    Settings read;
    read.root = engine::Resources::Root();
    read.formal = ini.GetOr("analytics", "formal_host", "");
    read.dev = ini.GetOr("analytics", "dev_host", "");
    read.key = ini.GetOr("analytics", "payload_key", "");
    // A key of another length is only logged here; it is still kept and handed out.
    if (read.key.size() != 16) engine::Log::Error("Config/app_config has no 16-character [analytics] payload_key");
    return read;
}

std::optional<std::string>& LocalPeer() {
  static std::optional<std::string> peer;
  return peer;
}

// Read again when the game's assets folder changes (each test has its own).
Settings& Loaded() {
  static Settings settings = Read();
  if (settings.root != engine::Resources::Root()) settings = Read();
  // Applied after the reload, otherwise a new root would bring the file's hosts back. The key
  // still comes from the file.
  if (LocalPeer()) {
    settings.formal = *LocalPeer();
    settings.dev = *LocalPeer();
  }
  return settings;
}

}  // namespace

// The getters return references into the shared copy, so a later reload changes the text behind
// them.
const std::string& QoEventSettings::FormalHost() { return Loaded().formal; }
const std::string& QoEventSettings::DevHost() { return Loaded().dev; }
const std::string& QoEventSettings::Host() { return QoDebugMode::IsDevHost() ? DevHost() : FormalHost(); }
const std::string& QoEventSettings::PayloadKey() { return Loaded().key; }

void QoEventSettings::UseLocalPeer(const std::string& baseAddress) { LocalPeer() = baseAddress; }

}  // namespace QoEventSystem
