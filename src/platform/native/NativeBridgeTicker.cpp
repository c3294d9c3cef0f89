/*
 * Ties the native bridge to the engine's frame and pause callbacks through one component that
 * Ensure finds or creates. Each update delivers due notifications and then moves the window one
 * step if a shake is running. StartShake only records the resting position and the end time;
 * StepShake does the moving and puts the window back.
 */
#include "platform/native/NativeBridgeTicker.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "platform/native/NativeBridge.h"

namespace platform {
namespace {
constexpr int kShakePixels = 6;

SDL_Window* GameWindow() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
  // The focused window is preferred; without keyboard focus the window with id 1 is used.
  if (SDL_Window* focused = SDL_GetKeyboardFocus()) return focused;
  return SDL_GetWindowFromID(1);
}
}  // namespace

NativeBridgeTicker* NativeBridgeTicker::Ensure() {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  if (auto* alive = engine::GameObject::FindObjectOfType<NativeBridgeTicker>()) return alive;
  engine::GameObject* holder = engine::GameObject::Create(kObjectName);
  engine::DontDestroyOnLoad(*holder);
  return holder->AddComponent<NativeBridgeTicker>();
}

void NativeBridgeTicker::Update() {
  NativeBridge::DeliverDueNotifications();
  StepShake();
}

void NativeBridgeTicker::OnApplicationPause(bool paused) {
  if (paused) {
    inBackground_ = true;
    return;
  }
  // Delivery must come before the flag is cleared: notifications that came due while the app was
  // away then still count as background ones.
  NativeBridge::DeliverDueNotifications();
  inBackground_ = false;
}

void NativeBridgeTicker::StartShake(std::int64_t milliseconds) {
  SDL_Window* window = GameWindow();
  if (window == nullptr) return;
  // During a shake the window stands off its place, so a second vibration keeps the first origin
  // and only restarts the frame count and the end time.
  if (!shaking_) SDL_GetWindowPosition(window, &originX_, &originY_);
  shaking_ = true;
  shakeFrame_ = 0;
  shakeUntil_ = engine::Time::Realtime() + static_cast<double>(milliseconds) / 1000.0;
}

void NativeBridgeTicker::StepShake() {
  if (!shaking_) return;
  SDL_Window* window = GameWindow();
  if (window == nullptr) {
    shaking_ = false;
    return;
  }
  if (engine::Time::Realtime() >= shakeUntil_) {
    SDL_SetWindowPosition(window, originX_, originY_);
    shaking_ = false;
    return;
  }
  // Offsets are taken from the origin and so never add up: with originX_ at 100, successive frames
  // give 106, 94, 106.
  const int offset = (shakeFrame_++ % 2 == 0) ? kShakePixels : -kShakePixels;
  SDL_SetWindowPosition(window, originX_ + offset, originY_);
}

}  // namespace platform
