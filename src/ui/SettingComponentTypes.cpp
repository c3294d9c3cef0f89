/*
 * Registers the component types of the settings windows, each under a string equal to its class
 * name. The strings are separate literals: renaming a class in C++ does not change the name it is
 * registered under.
 */
#include "ui/SettingComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "online/FacebookLogOutView.h"
#include "ui/DataViewItem.h"
#include "ui/GloryViewItem.h"
#include "ui/MainSettingView.h"
#include "ui/SettingView.h"
#include "ui/SettingViewItem.h"

void RegisterSettingComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<MainSettingView>("MainSettingView");
  ComponentRegistry::Register<DataViewItem>("DataViewItem");
  ComponentRegistry::Register<GloryViewItem>("GloryViewItem");
  ComponentRegistry::Register<SettingViewItem>("SettingViewItem");
  ComponentRegistry::Register<SettingView>("SettingView");
  ComponentRegistry::Register<FacebookLogOutView>("FacebookLogOutView");
}
