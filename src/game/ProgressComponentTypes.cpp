/*
 * Ties the progress and level-up components to the names their templates carry; it must run before
 * those templates are loaded, and each string has to stay equal to the name in the template.
 */
#include "game/ProgressComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "progression/ExpSlider.h"
#include "progression/LevelUpView.h"
#include "progression/PlaneSliderItem.h"
#include "progression/UnlockView.h"
#include "rewards/FreeBonusCounter.h"

void RegisterProgressComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ExpSlider>("ExpSlider");
  ComponentRegistry::Register<PlaneSliderItem>("PlaneSliderItem");
  ComponentRegistry::Register<UnlockView>("UnlockView");
  ComponentRegistry::Register<LevelUpView>("LevelUpView");
  ComponentRegistry::Register<FreeBonusCounter>("FreeBonusCounter");
}
