/*
 * Gives windows their basic show, hide and destroy steps by switching their object active or
 * inactive, and keeps the handlers that may veto a back step. Awake sets the id before
 * InitWindowOnAwake runs, so that hook can already call ID. The manager drives the rest and asks
 * ExecuteReturnLogic before it pops a window.
 */
#include "ui/UIWindowBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "ui/UIManagerBase.h"
#include "ui/WindowIDName.h"

namespace Varkel {

void UIWindowBase::Awake() {
  gameObject().SetActive(true);
  originPanel = gameObject().GetComponent<engine::Panel>();
  SetWindowId();
  InitWindowOnAwake();
}

WindowID UIWindowBase::ID() const {
  if (windowID == WindowID::WindowID_Invaild) engine::Log::Error("window id is " + WindowIDName(windowID));
  return windowID;
}

void UIWindowBase::ShowWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  isLock = false;
  isShown = true;
  gameObject().SetActive(true);
}

void UIWindowBase::HideWindow(std::function<void()> action) {
  HideWindowDirectly();
  if (action) action();
}

void UIWindowBase::HideWindowDirectly() {
  isLock = false;
  isShown = false;
  gameObject().SetActive(false);
}

void UIWindowBase::DestroyWindow(bool /*directlyDestroy*/) {
  // The hook runs first, while the window's object still exists.
  BeforeDestroyWindow();
  engine::Destroy(gameObject());
}

bool UIWindowBase::CanAddedToBackSeq() const {
  return windowData.navigationMode == UIWindowNavigationMode::NormalNavigation;
}

bool UIWindowBase::RefreshBackSeqData() const {
  return windowData.navigationMode == UIWindowNavigationMode::NormalNavigation;
}

UIManagerBase* UIWindowBase::GetWindowManager() const { return gameObject().GetComponent<UIManagerBase>(); }

void UIWindowBase::RegisterReturnLogic(BoolDelegate logic) {
  returnPreLogic.clear();
  if (logic) (void)AddReturnLogic(std::move(logic));
}

engine::DelegateToken UIWindowBase::AddReturnLogic(BoolDelegate logic) {
  // Tokens start at 1, and the counter is not reset when RegisterReturnLogic empties the list, so
  // an old token cannot remove a newer handler.
  const engine::DelegateToken token{++nextReturnToken};
  returnPreLogic.emplace_back(token, std::move(logic));
  return token;
}

void UIWindowBase::RemoveReturnLogic(engine::DelegateToken token) {
  std::erase_if(returnPreLogic, [token](const auto& entry) { return entry.first == token; });
}

bool UIWindowBase::ExecuteReturnLogic() {
  if (returnPreLogic.empty()) return false;
  bool answer = false;
  // Handlers run from a copy, so one may add or remove handlers during the loop. Answers of true
  // and then false give false, and the pop goes ahead.
  const auto handlers = returnPreLogic;
  for (const auto& [token, logic] : handlers) answer = logic();
  return answer;
}

}  // namespace Varkel
