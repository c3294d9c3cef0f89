/*
 * Holds the switch list in use, which the constructor builds from the shipped defaults and the
 * saved text. IsOn asks for the master switch before the switch itself, while StoredValue gives
 * the raw flag without that gate. Changes go through SetConfig, which updates the entry and then
 * saves the whole list.
 */
#include "foundation/debug/DebugManager.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/resource/Resources.h"
#include "foundation/save/CommonDataManager.h"

namespace {

// What the switches fall back to when the shipped list cannot be read: all
// off, still settable, so the debug window keeps working.
DebugConfigList AllOff() {
  DebugConfigList list;
  for (int i = 0; i < DebugManager::kSwitchCount; ++i) list.DebugConfig.push_back({"", static_cast<DebugName>(i), false});
  return list;
}

// Returns at least kSwitchCount entries on every path, so each DebugName has an entry at its
// position. A longer shipped list is accepted as it is; a missing, unreadable or shorter one is
// logged and replaced by AllOff.
DebugConfigList LoadDefaults() {
  const auto text = engine::Resources::LoadText(DebugManager::kAssetPath);
  if (!text) {
    engine::Log::Error(std::string("The debug switch list \"") + DebugManager::kAssetPath +
                       "\" is missing; every switch reads off");
    return AllOff();
  }
  std::string error;
  auto list = debug_config::ParseAsset(*text, error);
  if (!list || list->DebugConfig.size() < static_cast<std::size_t>(DebugManager::kSwitchCount)) {
    engine::Log::Error(std::string("The debug switch list \"") + DebugManager::kAssetPath +
                       "\" does not read (" + (list ? "fewer than twenty switches" : error) +
                       "); every switch reads off");
    return AllOff();
  }
  return std::move(*list);
}

}  // namespace

DebugManager::DebugManager() {
  const std::string saved = CommonDataManager::Instance().DebugSaveModelList();
  // The defaults have to be loaded before ListInUse runs, because it compares their count with
  // that of the saved list.
  debugModelList = LoadDefaults();
  std::string warning;
  // The saved text stays as it is until the next change overwrites it.
  debugConfigList = debug_config::ListInUse(saved, debugModelList, warning);
  if (!warning.empty()) engine::Log::Warning(warning);
}

void DebugManager::SetConfig(int index, bool value) {
  // An index outside the list also skips the save, so the stored text stays untouched.
  if (index < 0 || static_cast<std::size_t>(index) >= debugConfigList.size()) return;
  debugConfigList[static_cast<std::size_t>(index)].isDebug = value;
  CommonDataManager::Instance().SetDebugSaveModelList(debug_config::ToSavedText(debugConfigList));
}

void DebugManager::ClearDebugData() {
  // Entry 0, the master switch, goes off first, so IsOn reads false from the first step on.
  for (int i = 0; i < static_cast<int>(debugConfigList.size()); ++i) SetConfig(i, false);
}

bool DebugManager::StoredValue(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= debugConfigList.size()) return false;
  return debugConfigList[static_cast<std::size_t>(index)].isDebug;
}

bool DebugManager::IsDebug() const { return engine::Application::DevToolsEnabled() && StoredValue(0); }

bool DebugManager::IsOn(DebugName name) const {
  // For IsDebug itself both halves read entry 0, so the answer equals IsDebug().
  return IsDebug() && StoredValue(static_cast<int>(name));
}
