#pragma once

#include <functional>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Component;
class GameObject;
class Runtime;

// Turns the frame's pointer events into UI events (see PointerHandler for
// the rules). Runs at the input step, after the InputSystem. A drag starts
// once the pointer has moved the drag threshold from the press; a pause
// cancels the press in progress.
class UIEventSystem : public EngineSystem {
 public:
  static constexpr float kDragThresholdPixels = 10.0f;
  static constexpr double kLongPressSeconds = 0.5;

  static UIEventSystem& Ensure(Runtime& runtime);
  static UIEventSystem* Current();

  GameObject* Pressed() const { return pressed_.Get(); }
  bool IsDragging() const { return dragging_; }
  const PointerInfo& Pointer() const { return pointer_; }
  // The object under the dragged one at its release (null for none); valid
  // while drag end and drop are delivered.
  GameObject* DropTarget() const { return dropTarget_.Get(); }

  // The object of the topmost collider at a screen point; `ignore` and its
  // descendants are looked through.
  static GameObject* ObjectAt(Vec2 screen, const GameObject* ignore = nullptr);
  // Calls `event` on every active, enabled PointerHandler on the object.
  static void Send(GameObject& object, const std::function<void(PointerHandler&)>& event);

  void OnInput() override;
  void OnPause(bool paused) override;

 private:
  void Down(Vec2 screen);
  void Move(Vec2 screen);
  void Up(Vec2 screen);
  void UpdatePointer(Vec2 screen);
  void SendToPressed(const std::function<void(PointerHandler&)>& event, bool forward);
  void Reset();

  PointerInfo pointer_;
  Ref<GameObject> pressed_;
  // The handler above the pressed object that takes its drags (a scroll view).
  Ref<Component> forward_;
  Ref<GameObject> dragOver_;
  Ref<GameObject> dropTarget_;
  bool dragging_ = false;
  bool longPressSent_ = false;
  double pressTime_ = 0.0;
};

}  // namespace engine
