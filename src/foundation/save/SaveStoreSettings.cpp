/*
 * Reads the key text and the IV of the save store from the ini asset and hands them back only if
 * both are present at their exact length. Load parses the asset once and takes each setting
 * through the same check, so the first bad one ends the load with a ConfigTableError.
 */
#include "foundation/save/SaveStoreSettings.h"

#include <stdexcept>

#include "engine/ini/IniFile.h"
#include "engine/resource/Resources.h"
#include "foundation/tables/ConfigTableError.h"

namespace {

constexpr const char* kKeyTextSetting = "default_key_text";
constexpr const char* kIvSetting = "iv";
constexpr std::size_t kKeyTextBytes = 32;
constexpr std::size_t kIvBase64Characters = 24;

std::string Setting(const engine::IniFile& ini, const char* name, std::size_t length) {
  auto value = ini.Get(SaveStoreSettings::kSection, name);
  if (!value) {
    throw ConfigTableError(SaveStoreSettings::kAsset, std::nullopt, name,
                           std::string("missing from [") + SaveStoreSettings::kSection + "]");
  }
  // size() counts bytes, so a key text of 32 characters passes only if each is a single UTF-8
  // byte.
  if (value->size() != length) {
    throw ConfigTableError(SaveStoreSettings::kAsset, std::nullopt, name,
                           "must be " + std::to_string(length) + " characters long");
  }
  return *value;
}

}  // namespace

SaveStoreSettings SaveStoreSettings::Load() {
  const engine::IniFile ini = engine::IniFile::Parse(engine::Resources::LoadText(kAsset).value_or(""));
  SaveStoreSettings settings;
  settings.defaultKeyText = Setting(ini, kKeyTextSetting, kKeyTextBytes);
  settings.initialisationVector = Setting(ini, kIvSetting, kIvBase64Characters);
  return settings;
}
