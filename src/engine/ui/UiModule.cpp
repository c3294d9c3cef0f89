/*
 * Prepares a runtime for UI work in two stages with different lifetimes. Component types go into a
 * registry shared by the whole process, while the input and UI event systems are requested for the
 * runtime that is passed in. Install runs both stages, and RegisterComponents can also be called
 * alone when only the type names are needed.
 */
#include "engine/ui/UiModule.h"

#include "engine/input/InputSystem.h"
#include "engine/resource/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/DragDropItem.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/FullScreenStretch.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WrapList.h"

namespace engine {

void UiModule::RegisterComponents() {
  // The initialiser of a function-local static runs on the first call only, and C++ makes
  // concurrent first calls wait for it. A second Install therefore registers no type twice. A new
  // component type belongs inside this lambda.
  static const bool registered = [] {
    ComponentRegistry::Register<Widget>("Widget");
    ComponentRegistry::Register<Panel>("Panel");
    ComponentRegistry::Register<Collider>("Collider");
    ComponentRegistry::Register<DragDropItem>("DragDropItem");
    ComponentRegistry::Register<EventListener>("EventListener");
    ComponentRegistry::Register<UIRoot>("UIRoot");
    ComponentRegistry::Register<Sprite>("Sprite");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<TextureWidget>("TextureWidget");
    ComponentRegistry::Register<FullScreenStretch>("FullScreenStretch");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ProgressBar>("ProgressBar");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<DropDown>("DropDown");
    ComponentRegistry::Register<Grid>("Grid");
    ComponentRegistry::Register<Table>("Table");
    ComponentRegistry::Register<ScrollView>("ScrollView");
    ComponentRegistry::Register<ScrollBar>("ScrollBar");
    ComponentRegistry::Register<WrapList>("WrapList");
    return true;
  }();
  (void)registered;
}

void UiModule::Install(Runtime& runtime) {
  RegisterComponents();
  // Unlike the registration, these two calls are made on every Install, because the systems are
  // tied to one runtime and not to the process.
  InputSystem::Ensure(runtime);
  UIEventSystem::Ensure(runtime);
}

}  // namespace engine
