/*
 * Keeps one program-wide queue of screens waiting to be shown, with a pointer to the one on show
 * and the account key's action. Show appends at the back and TakeNext moves out the front, so
 * screens appear in the order asked for.
 */
#include "engine/host/SystemScreens.h"

#include <deque>
#include <utility>

namespace engine {
namespace {

struct Queue {
  std::deque<SystemScreen> pending;
  // Not owned: it must be set to null before the screen it points to goes.
  const SystemScreen* showing = nullptr;
  std::function<void()> accountKey;
};

Queue& Screens() {
  static Queue queue;
  return queue;
}

}  // namespace

void SystemScreens::Show(SystemScreen screen) { Screens().pending.push_back(std::move(screen)); }

std::optional<SystemScreen> SystemScreens::TakeNext() {
  auto& pending = Screens().pending;
  if (pending.empty()) return std::nullopt;
  SystemScreen next = std::move(pending.front());
  pending.pop_front();
  return next;
}

bool SystemScreens::HasPending() { return !Screens().pending.empty(); }
const SystemScreen* SystemScreens::Showing() { return Screens().showing; }
void SystemScreens::SetShowing(const SystemScreen* screen) { Screens().showing = screen; }
void SystemScreens::SetAccountKeyAction(std::function<void()> action) { Screens().accountKey = std::move(action); }

void SystemScreens::PressAccountKey() {
  if (Screens().accountKey) Screens().accountKey();
}

// Also resets the showing pointer and the account key's action.
void SystemScreens::Clear() { Screens() = Queue{}; }

}  // namespace engine
