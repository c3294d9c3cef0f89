/*
 * Looks up one address per call in the [links] section, loading and parsing the configuration anew
 * each time.
 */
#include "store/LegalLinks.h"

#include "engine/core/Log.h"
#include "engine/ini/IniFile.h"
#include "engine/resource/Resources.h"

namespace {

std::string Setting(const char* key) {
  // A file that cannot be loaded is parsed as empty text and so takes the same logged path as a
  // missing key.
  const auto ini = engine::IniFile::Parse(engine::Resources::LoadText("Config/app_config").value_or(""));
  std::string address = ini.GetOr("links", key, "");
  if (address.empty()) engine::Log::Error(std::string("Config/app_config has no [links] ") + key);
  return address;
}

}  // namespace

std::string LegalLinks::TermsOfUse() { return Setting("terms_of_use"); }
std::string LegalLinks::PrivacyPolicy() { return Setting("privacy_policy"); }
