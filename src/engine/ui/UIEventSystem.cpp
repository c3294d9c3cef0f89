/*
 * Turns pointer events into PointerHandler calls. Down picks the topmost object under the pointer
 * and, unless one of its handlers claims drags, a second receiver: an ancestor that takes drags or
 * a list drawn over the object. Both hear the press, drag and release, while long press and click
 * go to the pressed object alone. Move starts a drag past a threshold and tracks what lies under
 * it; Up ends in a drop or a click. Handlers may destroy objects, so these are held in Refs and
 * looked up again after handlers have run.
 */
#include "engine/ui/UIEventSystem.h"

#ifdef GAME_DEV_TOOLS
#include "engine/gui/ImmediateGui.h"
#endif

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Collider.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {
// Null for a component that is inactive or handles no pointer events, so callers need a single
// check.
PointerHandler* HandlerOf(Component* c) {
  return c && c->IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

bool AnyClaimsDrag(const GameObject& object) {
  for (const auto& c : object.Components()) {
    if (PointerHandler* h = HandlerOf(c.get()); h && h->ClaimsDrag()) return true;
  }
  return false;
}

// The drag-out of `dragged`, unless a handler has destroyed it meanwhile.
std::function<void(PointerHandler&)> DragOutOf(const Ref<GameObject>& dragged) {
  return [dragged](PointerHandler& h) {
    if (GameObject* d = dragged.Get()) h.OnDragOut(*d);
  };
}

// The search starts at the parent and stops at the first match, so with nested lists the innermost
// takes the drag.
Component* DragTakerAbove(const GameObject& object) {
  for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      if (PointerHandler* h = HandlerOf(c.get()); h && h->TakesDragsFromChildren()) return c.get();
    }
  }
  return nullptr;
}

// A press between a list's rows (or on a row without a collider of its own)
// lands on whatever lies under the list, often the window's backdrop. The
// list still takes the drag when its clip holds the point and it draws above
// what was hit; of several such lists the topmost.
Component* ScrollViewOver(Vec2 world, const GameObject& hit) {
  const Collider* hitCollider = hit.GetComponent<Collider>();
  if (hitCollider == nullptr) return nullptr;
  const DrawOrderKey hitOrder = hitCollider->DrawOrder();
  ScrollView* best = nullptr;
  DrawOrderKey bestOrder;
  for (ScrollView* view : GameObject::FindObjectsOfType<ScrollView>()) {
    if (!view->IsActiveAndEnabled()) continue;
    const Panel* panel = view->gameObject().GetComponent<Panel>();
    if (panel == nullptr || !panel->HasClip() || !panel->IsVisibleAt(world)) continue;
    const DrawOrderKey order = DrawOrderKey::InPanel(panel, 0, view->InstanceId());
    // A list drawn below the hit object is covered by it at this point and must not take its drag.
    if (order <= hitOrder) continue;
    if (best == nullptr || order > bestOrder) {
      best = view;
      bestOrder = order;
    }
  }
  return best;
}
}  // namespace

UIEventSystem& UIEventSystem::Ensure(Runtime& runtime) { return runtime.EnsureSystem<UIEventSystem>(); }

UIEventSystem* UIEventSystem::Current() {
  return Runtime::HasCurrent() ? Runtime::Current().GetSystem<UIEventSystem>() : nullptr;
}

GameObject* UIEventSystem::ObjectAt(Vec2 screen, const GameObject* ignore) {
  Collider* hit = HitTest::TopmostAt(Screen::ScreenToWorld(screen), ignore);
  return hit ? &hit->gameObject() : nullptr;
}

void UIEventSystem::Send(GameObject& object, const std::function<void(PointerHandler&)>& event) {
  // Handlers may add, remove or destroy components while they run.
  std::vector<Ref<Component>> components;
  for (const auto& c : object.Components()) components.emplace_back(c.get());
  for (auto& ref : components) {
    if (PointerHandler* h = HandlerOf(ref.Get())) {
      CallbackScope running(ref.Get());
      event(*h);
    }
  }
}

void UIEventSystem::SendToPressed(const std::function<void(PointerHandler&)>& event, bool forward) {
  if (GameObject* pressed = pressed_.Get()) Send(*pressed, event);
  if (!forward) return;
  // Looked up only after the pressed object's handlers have run, since they may have destroyed or
  // disabled this component.
  if (PointerHandler* h = HandlerOf(forward_.Get())) {
    CallbackScope running(forward_.Get());
    event(*h);
  }
}

void UIEventSystem::UpdatePointer(Vec2 screen) {
  // Both deltas are taken against the old position, so they must be computed before it is
  // overwritten.
  pointer_.screenDelta = screen - pointer_.screen;
  const Vec2 world = Screen::ScreenToWorld(screen);
  pointer_.worldDelta = world - pointer_.world;
  pointer_.screen = screen;
  pointer_.world = world;
}

void UIEventSystem::OnInput() {
  const InputSystem* input = InputSystem::Current();
  if (!input) return;
  for (const PointerEvent& e : input->PointerEvents()) {
    switch (e.phase) {
      case PointerPhase::Down: Down(e.position); break;
      case PointerPhase::Move: Move(e.position); break;
      case PointerPhase::Up: Up(e.position); break;
    }
  }
  // Checked after the events above, so a release or a drag start handled in this call prevents the
  // long press. The flag limits it to one per press.
  if (pressed_ && !dragging_ && !longPressSent_ && Time::UnscaledTime() - pressTime_ >= kLongPressSeconds) {
    longPressSent_ = true;
    SendToPressed([](PointerHandler& h) { h.OnLongPress(); }, false);
  }
  if (input->ScrollDelta() != 0.0f) {
    const float delta = input->ScrollDelta();
    if (GameObject* under = ObjectAt(input->PointerPosition())) {
      Component* found = DragTakerAbove(*under);
      if (found == nullptr) found = ScrollViewOver(Screen::ScreenToWorld(input->PointerPosition()), *under);
      // The receiver is found before anything is sent and kept in a Ref, because the scroll
      // handlers of the object below may destroy it or change the hierarchy.
      const Ref<Component> taker(found);
      Send(*under, [delta](PointerHandler& h) { h.OnScroll(delta); });
      if (PointerHandler* h = HandlerOf(taker.Get())) {
        CallbackScope running(taker.Get());
        h->OnScroll(delta);
      }
    }
  }
}

void UIEventSystem::Down(Vec2 screen) {
  Reset();
  // Set directly and not through UpdatePointer: the jump from the last known position to a new
  // press is not a movement, so the deltas start at zero.
  pointer_.screen = screen;
  pointer_.world = Screen::ScreenToWorld(screen);
  pointer_.pressScreen = screen;
  pointer_.screenDelta = {};
  pointer_.worldDelta = {};
#ifdef GAME_DEV_TOOLS
  // A press on a developer tool's window is the tool's alone.
  if (const gui::ImmediateGui* gui = gui::ImmediateGui::Current(); gui && gui->CapturesPointer(screen)) return;
#endif
  GameObject* hit = ObjectAt(screen);
  if (!hit) return;
  pressed_ = hit;
  pressTime_ = Time::UnscaledTime();
  // An object that claims drags keeps them to itself: forward_ stays null after the Reset, so no
  // list scrolls along.
  if (!AnyClaimsDrag(*hit)) {
    forward_ = DragTakerAbove(*hit);
    if (!forward_) forward_ = ScrollViewOver(pointer_.world, *hit);
  }
  const PointerInfo info = pointer_;
  SendToPressed([&info](PointerHandler& h) { h.OnPress(true, info); }, true);
}

void UIEventSystem::Move(Vec2 screen) {
  UpdatePointer(screen);
  GameObject* pressed = pressed_.Get();
  if (!pressed) return;
  const PointerInfo info = pointer_;
  if (!dragging_) {
    // Measured from the press point, not from the last position, so many small moves add up to a
    // drag. Once started, it stays a drag even if the pointer comes back.
    if (Vec2::Distance(screen, pointer_.pressScreen) < kDragThresholdPixels) return;
    dragging_ = true;
    SendToPressed([&info](PointerHandler& h) { h.OnDragStart(info); }, true);
  }
  // The move that starts the drag also sends OnDrag, right after OnDragStart, so its movement is
  // not lost.
  SendToPressed([&info](PointerHandler& h) { h.OnDrag(info); }, true);
  pressed = pressed_.Get();
  if (!pressed) return;
  // The dragged object usually lies under the pointer itself, so it is left out of the search to
  // find what is below.
  GameObject* under = ObjectAt(screen, pressed);
  if (under == dragOver_.Get()) return;
  // Handlers may destroy the dragged object or the one under it.
  const Ref<GameObject> dragged(pressed);
  const Ref<GameObject> next(under);
  // The old object hears the drag leave before the new one hears it arrive, so two drop cells are
  // not lit at once.
  if (GameObject* previous = dragOver_.Get()) Send(*previous, DragOutOf(dragged));
  dragOver_ = next;
  if (GameObject* now = next.Get()) {
    Send(*now, [&dragged](PointerHandler& h) {
      if (dragged) h.OnDragOver(*dragged);
    });
  }
}

void UIEventSystem::Up(Vec2 screen) {
  UpdatePointer(screen);
  GameObject* pressed = pressed_.Get();
  if (!pressed) {
    Reset();
    return;
  }
  const PointerInfo info = pointer_;
  if (dragging_) {
    // Chosen before any handler runs, since those of the drag end may move or hide things under
    // the pointer. The drop itself is sent last, after drag-out, drag end and release, and only if
    // both objects still exist.
    dropTarget_ = ObjectAt(screen, pressed);
    const Ref<GameObject> dragged(pressed);
    if (GameObject* over = dragOver_.Get()) Send(*over, DragOutOf(dragged));
    dragOver_ = nullptr;
    SendToPressed([&info](PointerHandler& h) { h.OnDragEnd(info); }, true);
    SendToPressed([&info](PointerHandler& h) { h.OnPress(false, info); }, true);
    if (GameObject* target = dropTarget_.Get(); target && dragged) {
      Send(*target, [&dragged](PointerHandler& h) {
        if (dragged) h.OnDrop(*dragged);
      });
    }
  } else {
    SendToPressed([&info](PointerHandler& h) { h.OnPress(false, info); }, true);
    GameObject* still = pressed_.Get();
    // A click needs the released pointer to be over the pressed object still, as the topmost one,
    // after its release handlers have run. Sliding off it without reaching the drag threshold
    // gives no click.
    if (still && ObjectAt(screen) == still) Send(*still, [](PointerHandler& h) { h.OnClick(); });
  }
  Reset();
}

void UIEventSystem::OnPause(bool paused) {
  if (!paused) return;
  if (GameObject* pressed = pressed_.Get()) {
    // The object under the drag is left as if the drag had moved off it
    // (a lit drop cell goes dark); the dragged one hears it was cancelled.
    if (GameObject* over = dragOver_.Get(); over && dragging_) Send(*over, DragOutOf(Ref<GameObject>(pressed)));
    SendToPressed([](PointerHandler& h) { h.OnPressCancelled(); }, true);
  }
  Reset();
}

// Only forgets the state and sends nothing, so callers that owe handlers a closing event send it
// first.
void UIEventSystem::Reset() {
  pressed_ = nullptr;
  forward_ = nullptr;
  dragOver_ = nullptr;
  dropTarget_ = nullptr;
  dragging_ = false;
  longPressSent_ = false;
}

}  // namespace engine
