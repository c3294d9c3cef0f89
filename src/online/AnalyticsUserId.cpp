#include "online/AnalyticsUserId.h"

#include <stdexcept>

#include "engine/crypto/Md5.h"
#include "engine/ini/IniFile.h"
#include "engine/resource/Resources.h"

std::string AnalyticsUserId::Of(const std::string& userId) {
  // Read at each use: the events that carry the id are rare.
  const engine::IniFile ini = engine::IniFile::Parse(engine::Resources::LoadText(kAsset).value_or(""));
  const auto salt = ini.Get(kSection, kSaltSetting);
  if (!salt || salt->empty()) {
    throw std::runtime_error(std::string(kAsset) + " has no " + kSaltSetting + " in [" + kSection + "]");
  }
  return engine::Md5::Hex(*salt + userId);
}
