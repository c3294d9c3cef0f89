#include "engine/host/SystemScreens.h"

#include <deque>
#include <map>
#include <utility>

namespace engine {
namespace {

struct State {
  std::deque<SystemScreen> waiting;
  std::map<std::string, std::deque<SystemScreens::ScriptedAnswer>> scripts;
  std::function<void()> accountKey;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void SystemScreens::Show(SystemScreen screen) { state().waiting.push_back(std::move(screen)); }

bool SystemScreens::HasWaiting() { return !state().waiting.empty(); }

std::optional<SystemScreen> SystemScreens::TakeNext() {
  auto& waiting = state().waiting;
  if (waiting.empty()) return std::nullopt;
  SystemScreen next = std::move(waiting.front());
  waiting.pop_front();
  return next;
}

void SystemScreens::Script(const std::string& kind, ScriptedAnswer answer) {
  state().scripts[kind].push_back(std::move(answer));
}

std::optional<SystemScreens::ScriptedAnswer> SystemScreens::NextScripted(const std::string& kind) {
  auto found = state().scripts.find(kind);
  if (found == state().scripts.end() || found->second.empty()) return std::nullopt;
  ScriptedAnswer answer = std::move(found->second.front());
  found->second.pop_front();
  return answer;
}

void SystemScreens::SetAccountKeyAction(std::function<void()> action) { state().accountKey = std::move(action); }

void SystemScreens::PressAccountKey() {
  if (state().accountKey) state().accountKey();
}

void SystemScreens::Clear() { state() = State{}; }

}  // namespace engine
