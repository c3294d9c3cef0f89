/*
 * Binds the type names written in templates to component classes; it has to run before templates
 * that use these names are loaded, and renaming a string breaks them.
 */
#include "ui/shell/AppShellComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "ui/LoadingView.h"
#include "ui/shell/QuitView.h"
#include "ui/shell/SplashView.h"
#include "ui/ToastView.h"
#include "ui/UILocalize.h"

void RegisterAppShellComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ToastView>("ToastView");
  ComponentRegistry::Register<LoadingView>("LoadingView");
  ComponentRegistry::Register<SplashView>("SplashView");
  ComponentRegistry::Register<QuitView>("QuitView");
  ComponentRegistry::Register<UILocalize>("UILocalize");
}
