#pragma once

#include <string>

// The build's settings of the save store, from the [save_store] section of
// "Config/app_config": the default key text (32 characters whose UTF-8 bytes
// form the AES-256 key of stores created without a device key) and the IV
// (16 bytes as 24 Base64 characters). A store written with one pair is
// readable only with the same pair, so a release never changes them. Neither
// value is ever logged or put into an error message.
struct SaveStoreSettings {
  static constexpr const char* kAsset = "Config/app_config";
  static constexpr const char* kSection = "save_store";

  std::string defaultKeyText;
  std::string initialisationVector;

  // Throws ConfigTableError (a runtime_error) when the asset, the section or a setting is
  // missing or has the wrong length.
  static SaveStoreSettings Load();
};
