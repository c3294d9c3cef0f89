/*
 * Joins a component to the runtime's ImmediateGui on enable and takes it out on disable if one
 * exists.
 */
#include "engine/gui/GuiComponent.h"

#include "engine/core/Runtime.h"
#include "engine/gui/ImmediateGui.h"

namespace engine::gui {

void GuiComponent::OnEnable() { Runtime::Current().EnsureSystem<ImmediateGui>().Add(*this); }

void GuiComponent::OnDisable() {
  if (ImmediateGui* gui = ImmediateGui::Current()) gui->Remove(*this);
}

}  // namespace engine::gui
