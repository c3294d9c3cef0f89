/*
 * Looks objects up by name and binds their taps; an unknown name gives null, which OnClick
 * ignores.
 */
#include "ui/NamedObjects.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"

engine::GameObject* NamedObjects::Object(const ObjectNameMap& objects, const std::string& name) {
  auto it = objects.find(name);
  return it == objects.end() ? nullptr : it->second.Get();
}

void NamedObjects::OnClick(engine::GameObject* object, std::function<void()> handler) {
  if (object == nullptr) return;
  // Drops the tapped object, so one handler without arguments fits both the button and the
  // listener.
  auto tap = [handler = std::move(handler)](engine::GameObject&) { handler(); };
  if (auto* button = object->GetComponent<engine::Button>()) {
    button->OnClicked().Assign(tap);
  } else {
    engine::EventListener::Get(*object).onClick.Assign(tap);
  }
}
