#pragma once

#include <optional>
#include <string>

#include "ads/PremissionModel.h"

// The consent gate, made from the remote privacy configuration (JSON text)
// when sign-in has finished. It opens for a player who is no money user, in
// a country of the configuration's list (compared exactly), while the dialog
// is enabled and was never asked for. An empty text, or one that does not
// read (logged), gives no model: the gate stays closed and the caller goes on.
class PermissionManager {
 public:
  explicit PermissionManager(const std::string& json);

  // The privacy-policy page the dialog links to: the setting privacy_policy
  // of [links] in Config/app_config.
  static const std::string& Jump_url();

  bool CheckedCouldShow() const;
  // Marks the dialog as asked for (saved), then shows it. A dialog the UI
  // language suppresses is asked for all the same, so never again.
  void ShowUI();

  const std::optional<PremissionModel>& Models() const { return models; }

 private:
  std::optional<PremissionModel> models;
};
