/*
 * Ties each class to the text name that templates use for it, so renaming a class must leave its
 * string as it is or change the templates too.
 */
#include "ui/UIComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "ui/EffectFlowLight.h"
#include "ui/FullScreenTransform.h"
#include "ui/UICenterMasterManager.h"
#include "ui/UICustomSpriteAnimation.h"
#include "ui/UIEffectWidget.h"
#include "ui/UILabelColorUtils.h"
#include "ui/WindowTweenAnim.h"

void RegisterUIComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<WindowTweenAnim>("WindowTweenAnim");
  ComponentRegistry::Register<FullScreenTransform>("FullScreenTransform");
  ComponentRegistry::Register<UICustomSpriteAnimation>("UICustomSpriteAnimation");
  ComponentRegistry::Register<UIEffectWidget>("UIEffectWidget");
  ComponentRegistry::Register<EffectFlowLight>("EffectFlowLight");
  ComponentRegistry::Register<UILabelColorUtils>("UILabelColorUtils");
  // Registered without its namespace. The constructor's root defaults to null, in which case Awake
  // looks up the UI root itself.
  ComponentRegistry::Register<Varkel::UICenterMasterManager>("UICenterMasterManager");
}
