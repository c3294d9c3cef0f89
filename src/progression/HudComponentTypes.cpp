#include "progression/HudComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "progression/DiamondBtn.h"
#include "progression/MoneyLabel.h"
#include "progression/MoneyScale.h"

void RegisterHudComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<MoneyLabel>("MoneyLabel");
  ComponentRegistry::Register<MoneyScale>("MoneyScale");
  ComponentRegistry::Register<DiamondBtn>("DiamondBtn");
}
