/*
 * Reads the application id on first use and returns a reference to that same stored text
 * afterwards.
 */
#include "online/SocialSettings.h"

#include "engine/ini/IniFile.h"
#include "engine/resource/Resources.h"

const std::string& SocialSettings::AppId() {
  static const std::string appId = [] {
    const auto ini = engine::IniFile::Parse(engine::Resources::LoadText(kAsset).value_or(""));
    return ini.GetOr(kSection, "app_id", "");
  }();
  return appId;
}
