#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

// The remote privacy configuration ("open_privacy" of the remote switches):
// whether the consent dialog may be shown at all, and the country codes it is
// shown in.
struct PremissionModel {
  bool enable = false;
  std::optional<std::string> country_list;

  // The codes split at every ",", empty entries kept and nothing trimmed;
  // none when the list is absent or empty.
  std::optional<std::vector<std::string>> GetList() const;

  // Throws engine::JsonError (or the JSON reader's error) for a text that is
  // not such an object.
  static PremissionModel FromJson(const engine::Json& json);
};
