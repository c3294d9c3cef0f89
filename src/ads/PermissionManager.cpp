/*
 * Decides whether the consent dialog is due and opens it. The constructor turns the remote text
 * into a model, CheckedCouldShow weighs it against the player's saved data, and ShowUI records the
 * showing that later checks look for.
 */
#include "ads/PermissionManager.h"

#include <exception>

#include "ads/GDPRManager.h"
#include "engine/ini/IniFile.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "foundation/save/CommonDataManager.h"
#include "online/RemoteDataManager.h"

PermissionManager::PermissionManager(const std::string& json) {
  if (json.empty()) return;
  try {
    // A syntax error and a member of the wrong type both land in the catch, before models is
    // assigned.
    models = PremissionModel::FromJson(engine::Json::parse(json));
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("the privacy configuration does not read; no consent dialog: ") + error.what());
  }
}

const std::string& PermissionManager::Jump_url() {
  // Read once per process: a missing setting is logged a single time and stays "" afterwards.
  static const std::string url = [] {
    const auto ini = engine::IniFile::Parse(engine::Resources::LoadText("Config/app_config").value_or(""));
    std::string read = ini.GetOr("links", "privacy_policy", "");
    if (read.empty()) engine::Log::Error("Config/app_config has no [links] privacy_policy");
    return read;
  }();
  return url;
}

bool PermissionManager::CheckedCouldShow() const {
  if (!models || RemoteDataManager::Instance().IsMoneyUser) return false;
  const auto countries = models->GetList();
  if (!countries || !models->enable) return false;
  const CommonDataManager& saved = CommonDataManager::Instance();
  const std::string country = saved.UserCountry();
  for (const std::string& listed : *countries) {
    if (listed == country) return !saved.HasShowGDRP();
  }
  return false;
}

void PermissionManager::ShowUI() {
  // Set before the dialog opens, so CheckedCouldShow is already false while it is on screen.
  CommonDataManager::Instance().SetHasShowGDRP(true);
  Varkel::GDPR::GDPRManager::Instance().Show(Jump_url());
}
