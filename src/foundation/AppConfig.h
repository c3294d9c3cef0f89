#pragma once

#include <string>
#include <string_view>

#include "engine/ini/IniFile.h"

// The app's identity settings, which differ between builds of the same game:
// the client name the backend knows, the app name for analytics, the keys of
// the outside analytics and attribution services, a platform tag and the
// package name. They come from the INI asset "Config/app_config", read once
// on first use and held for the process; a key in [app_config] wins over the
// same key in [andoird_config].
//
// Every getter first reads the configuration if it has not been read. A key
// missing from both sections (also when the asset is missing) throws
// AppConfigError "<section> don`t have <key>" from that getter; nothing is
// marked read, so every later getter call reads again and fails the same way.
// Main thread only.
class AppConfig {
 public:
  static constexpr std::string_view DefaultSectionName = "app_config";

  static const std::string& UmengId();
  static const std::string& Platform();
  static const std::string& ClientName();
  static const std::string& BossName();
  static const std::string& AppsFlyer();
  static const std::string& PackageName();

  // Reads the six keys, in order, unless they were read already.
  static void Init();
  // The key from [app_config] if it is there, else from `sectionName`;
  // `DefaultValue` is what the reader gives for a key without a usable value.
  static std::string GetStr(const engine::IniFile& ini, std::string_view sectionName, std::string_view key,
                            std::string_view DefaultValue);
  // The same for a true/false, yes/no, on/off or 1/0 value.
  static bool GetBool(const engine::IniFile& ini, std::string_view sectionName, std::string_view key,
                      bool DefaultValue);
  static std::string SetcionName() { return "andoird_config"; }

 private:
  static inline bool isInit = false;
  static inline std::string umeng_id;
  static inline std::string platform;
  static inline std::string client_name;
  static inline std::string AF;
  static inline std::string name;
  static inline std::string packageName;
};
