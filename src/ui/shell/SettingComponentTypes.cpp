/*
 * Pairs the settings windows and tabs, and the Facebook log-out window as well, with the names
 * templates use for them. The strings must match those in the templates, so renaming a class does
 * not mean changing its string.
 */
#include "ui/shell/SettingComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "online/FacebookLogOutView.h"
#include "ui/shell/DataViewItem.h"
#include "ui/shell/GloryViewItem.h"
#include "ui/shell/MainSettingView.h"
#include "ui/shell/SettingView.h"
#include "ui/shell/SettingViewItem.h"

void RegisterSettingComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<MainSettingView>("MainSettingView");
  ComponentRegistry::Register<DataViewItem>("DataViewItem");
  ComponentRegistry::Register<GloryViewItem>("GloryViewItem");
  ComponentRegistry::Register<SettingViewItem>("SettingViewItem");
  ComponentRegistry::Register<SettingView>("SettingView");
  ComponentRegistry::Register<FacebookLogOutView>("FacebookLogOutView");
}
