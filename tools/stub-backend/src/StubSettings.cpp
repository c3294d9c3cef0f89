/*
 * Builds the stub's settings from three files and stops at the first problem with an exception
 * whose text names the option or file at fault. The ini file is read first, for the salt, client
 * name and key, then the remote configuration from the fixtures directory, then the social
 * accounts. The settings are returned only once every check has passed, so a caller never gets a
 * half-filled object.
 */
#include "StubSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/ini/IniFile.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"

namespace stub_backend {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are on disk; text mode on Windows would turn CRLF into LF.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A parse error is rethrown with the path in front; a failed read passes through, since ReadFile
// has already named the file.
engine::Json ReadJson(const std::filesystem::path& file) {
  try {
    return engine::JsonText::Parse(ReadFile(file));
  } catch (const engine::JsonError& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

}  // namespace

StubSettings StubSettings::Load(const StubOptions& options) {
  if (options.appConfigFile.empty()) throw std::runtime_error("the stub needs --app-config FILE (the game's app_config.ini)");
  if (options.fixturesDir.empty()) throw std::runtime_error("the stub needs --fixtures DIR (tools/stub-backend/fixtures)");
  StubSettings settings;
  const std::filesystem::path config(options.appConfigFile);
  const engine::IniFile ini = engine::IniFile::Parse(ReadFile(config));
  // Zero means that no line was bad.
  if (ini.FirstBadLine() != 0) {
    throw std::runtime_error(config.string() + ":" + std::to_string(ini.FirstBadLine()) + ": the line does not read");
  }
  const auto salt = ini.Get("backend", "signing_salt");
  if (!salt || salt->empty()) throw std::runtime_error(config.string() + ": [backend] has no signing_salt");
  settings.salt = *salt;
  settings.clientName = ini.GetOr("app_config", "ClientName", "");
  if (settings.clientName.empty()) throw std::runtime_error(config.string() + ": [app_config] has no ClientName");
  settings.analyticsKey = ini.GetOr("analytics", "payload_key", "");
  // An absent or empty key passes; otherwise size() counts bytes, so 15 or 17 stops the load.
  if (!settings.analyticsKey.empty() && settings.analyticsKey.size() != 16) {
    throw std::runtime_error(config.string() + ": [analytics] payload_key must be 16 characters");
  }

  const std::filesystem::path remote = std::filesystem::path(options.fixturesDir) / "remote_config.json";
  settings.remoteConfig = ReadJson(remote);
  if (!settings.remoteConfig.is_object()) throw std::runtime_error(remote.string() + ": not a JSON object");

  // Looked up beside the ini file, not in the fixtures: "game/app_config.ini" leads to
  // "game/SimulatedSocialAccounts.json".
  const std::filesystem::path social = config.parent_path() / "SimulatedSocialAccounts.json";
  const engine::Json accounts = ReadJson(social);
  try {
    for (const engine::Json& entry : engine::JsonRead::Field<engine::Json>(accounts, "accounts")) {
      SocialAccount account;
      account.id = engine::JsonRead::Field<std::string>(entry, "id");
      account.name = engine::JsonRead::Field<std::string>(entry, "name");
      // An entry without "friends" gets an empty list, while "id" and "name" are required.
      for (const engine::Json& friendId : engine::JsonRead::FieldOr<engine::Json>(entry, "friends", engine::Json::array())) {
        account.friends.push_back(engine::JsonRead::As<std::string>(friendId));
      }
      // A repeated id replaces the earlier account.
      settings.socialAccounts[account.id] = std::move(account);
    }
  } catch (const engine::JsonError& e) {
    throw std::runtime_error(social.string() + ": " + e.what());
  }
  return settings;
}

}  // namespace stub_backend
