/*
 * Answers game code's questions by passing each one through Ask to the current InputSystem, or
 * with an idle value when there is none. It stores nothing itself.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {
// R is deduced from `idle` and is also the result type, so `idle` should have the type that the
// getter returns.
template <typename R, typename F>
R Ask(R idle, F&& read) {
  const InputSystem* s = InputSystem::Current();
  return s ? read(*s) : idle;
}
}  // namespace

bool Input::PointerHeld() { return Ask(false, [](const InputSystem& s) { return s.PointerHeld(); }); }
Vec2 Input::PointerPosition() { return Ask(Vec2{}, [](const InputSystem& s) { return s.PointerPosition(); }); }
bool Input::PointerWentDown() { return Ask(false, [](const InputSystem& s) { return s.PointerWentDown(); }); }
bool Input::PointerWentUp() { return Ask(false, [](const InputSystem& s) { return s.PointerWentUp(); }); }
int Input::TouchCount() { return Ask(0, [](const InputSystem& s) { return s.TouchCount(); }); }
bool Input::KeyWentDown(Key key) { return Ask(false, [key](const InputSystem& s) { return s.KeyWentDown(key); }); }
bool Input::AnyKeyWentDown() { return Ask(false, [](const InputSystem& s) { return s.AnyKeyWentDown(); }); }
// The idle value is a phone lying flat, (0, 0, -1), not all zeros.
Acceleration Input::CurrentAcceleration() {
  return Ask(Acceleration{}, [](const InputSystem& s) { return s.CurrentAcceleration(); });
}

}  // namespace engine
