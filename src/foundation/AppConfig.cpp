/*
 * Loads the identity settings lazily into static strings that the getters return by reference.
 * Each getter calls Init first, which parses the asset and fetches the keys through GetStr, where
 * the section is chosen. After one complete read, Init returns at once.
 */
#include "foundation/AppConfig.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/resource/Resources.h"
#include "engine/text/Placeholders.h"
#include "foundation/AppConfigError.h"

namespace {

constexpr std::string_view kAssetPath = "Config/app_config";

// The section a key is read from; throws when neither holds it.
std::string_view SectionHolding(const engine::IniFile& ini, std::string_view sectionName, std::string_view key) {
  // The default section is tested first, which is what gives it priority over the caller's
  // section.
  if (ini.HasKey(AppConfig::DefaultSectionName, key)) return AppConfig::DefaultSectionName;
  if (ini.HasKey(sectionName, key)) return sectionName;
  throw AppConfigError(engine::Placeholders::Fill("{0} don`t have {1}", {sectionName, key}));
}

}  // namespace

void AppConfig::Init() {
  if (isInit) return;
  const std::optional<std::string> text = engine::Resources::LoadText(kAssetPath);
  // A missing asset is parsed as empty text, so the failure surfaces at the first key, umengid.
  const engine::IniFile ini = engine::IniFile::Parse(text.value_or(""));
  const std::string section = SetcionName();
  umeng_id = GetStr(ini, section, "umengid", "");
  platform = GetStr(ini, section, "platform", "");
  client_name = GetStr(ini, section, "ClientName", "");
  AF = GetStr(ini, section, "AppsFlyer", "");
  name = GetStr(ini, section, "name", "");
  packageName = GetStr(ini, section, "packagename", "");
  // Set last, so a throw above leaves the flag false even though earlier fields may already be
  // filled.
  isInit = true;
}

std::string AppConfig::GetStr(const engine::IniFile& ini, std::string_view sectionName, std::string_view key,
                              std::string_view DefaultValue) {
  // SectionHolding throws for an absent key before GetOr runs, so DefaultValue never stands in for
  // one.
  return ini.GetOr(SectionHolding(ini, sectionName, key), key, DefaultValue);
}

bool AppConfig::GetBool(const engine::IniFile& ini, std::string_view sectionName, std::string_view key,
                        bool DefaultValue) {
  std::string value = GetStr(ini, sectionName, key, "");
  // The lambda takes unsigned char because std::tolower is undefined for negative values. "Yes"
  // and "YES" both become "yes"; text outside the two lists below yields DefaultValue.
  std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
  if (value == "true" || value == "yes" || value == "on" || value == "1") return true;
  if (value == "false" || value == "no" || value == "off" || value == "0") return false;
  return DefaultValue;
}

const std::string& AppConfig::UmengId() {
  Init();
  return umeng_id;
}

const std::string& AppConfig::Platform() {
  Init();
  return platform;
}

const std::string& AppConfig::ClientName() {
  Init();
  return client_name;
}

const std::string& AppConfig::BossName() {
  Init();
  return name;
}

const std::string& AppConfig::AppsFlyer() {
  Init();
  return AF;
}

const std::string& AppConfig::PackageName() {
  Init();
  return packageName;
}
