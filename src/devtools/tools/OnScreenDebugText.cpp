/*
 * Keeps recent debug lines on one named object and draws them while the debug text switch is on.
 * The object is looked up by name on each call instead of through a stored pointer, so a strip
 * that is gone is created again by the next ShowWhenOn or Log.
 */
#include "devtools/tools/OnScreenDebugText.h"

#include "foundation/debug/DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"

namespace {

OnScreenDebugText* Find() {
  engine::GameObject* object = engine::GameObject::Find(OnScreenDebugText::kObjectName);
  return object != nullptr ? object->GetComponent<OnScreenDebugText>() : nullptr;
}

}  // namespace

void OnScreenDebugText::ShowWhenOn() {
  if (!DebugManager::Instance().WidgetLogDebug() || Find() != nullptr) return;
  engine::GameObject* object = engine::GameObject::Create(kObjectName);
  // Keeps the strip, and the lines stored in it, across scene loads.
  engine::DontDestroyOnLoad(*object);
  object->AddComponent<OnScreenDebugText>();
}

bool OnScreenDebugText::Shown() { return Find() != nullptr && DebugManager::Instance().WidgetLogDebug(); }

void OnScreenDebugText::Log(const std::string& line) {
  ShowWhenOn();
  OnScreenDebugText* strip = Find();
  if (strip == nullptr || !DebugManager::Instance().WidgetLogDebug()) return;
  // The oldest line makes room for the newest: with 12 lines held, a 13th pushes out the first.
  strip->lines.push_back(line);
  while (strip->lines.size() > kMaxLines) strip->lines.pop_front();
}

std::deque<std::string> OnScreenDebugText::Lines() {
  const OnScreenDebugText* strip = Find();
  return strip != nullptr ? strip->lines : std::deque<std::string>{};
}

void OnScreenDebugText::OnGUI() {
  if (!DebugManager::Instance().WidgetLogDebug()) return;
  engine::gui::Window(
      1, {120.0f, 10.0f, 950.0f, 320.0f},
      [this](int) {
        const engine::Vec2 none{};
        engine::gui::BeginScrollView(none, 0.0f, false);
        for (const std::string& line : lines) engine::gui::Label(line);
        engine::gui::EndScrollView(true);
      },
      "<b>debug text</b>", false);
}
