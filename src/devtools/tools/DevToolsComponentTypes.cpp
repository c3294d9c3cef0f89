/*
 * Registers component types with the engine's registry, each under a string equal to its class
 * name, so renaming a class affects both.
 */
#include "devtools/tools/DevToolsComponentTypes.h"

#include "devtools/tools/ConfigView.h"
#include "devtools/tools/DebugView.h"
#include "devtools/tools/UserGroupSelection.h"
#include "engine/resource/ComponentRegistry.h"

void RegisterDevToolsComponentTypes() {
  engine::ComponentRegistry::Register<DebugView>("DebugView");
  engine::ComponentRegistry::Register<ConfigView>("ConfigView");
  engine::ComponentRegistry::Register<UserGroupSelection>("UserGroupSelection");
}
