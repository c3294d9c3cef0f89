#include "progression/UpgradeComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "progression/BoosterView.h"

void RegisterUpgradeComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<BoosterView>("BoosterView");
}
