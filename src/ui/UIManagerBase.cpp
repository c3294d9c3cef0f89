/*
 * Shows, hides, closes and destroys windows by id, with one table of managed windows and one of
 * shown ones. A show asks the subclass for a prepared window through ReadyToShowBaseWindow and
 * hands it to RealShowWindow, which records it as shown. Hiding takes the id out of the shown
 * table, closing out of both. An entry may refer to a window that is gone, so the result of Get is
 * tested before use. A separate stack records which windows a navigation window displaced, so that
 * a pop can bring them back.
 */
#include "ui/UIManagerBase.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "ui/GameUIUtils.h"

namespace Varkel {

UIWindowBase* UIManagerBase::GetGameWindow(WindowID id) {
  if (!IsWindowInControl(id)) return nullptr;
  const engine::Ref<UIWindowBase>* window = dicAllWindows.Find(id);
  return window ? window->Get() : nullptr;
}

void UIManagerBase::InitWindowManager() {
  dicAllWindows.Clear();
  dicShownWindows.Clear();
  backSequence.clear();
}

void UIManagerBase::ShowWindow(WindowID id, const WindowTemplate& prefab, const ShowWindowData* showData) {
  if (UIWindowBase* window = ReadyToShowBaseWindow(id, prefab, showData)) RealShowWindow(*window, id, showData);
}

void UIManagerBase::ShowWindowDelay(float delayTime, WindowID id, WindowTemplate prefab,
                                    std::optional<ShowWindowData> showData) {
  // A new delayed show replaces a pending one: A asked for with a delay of 2 seconds, then B with
  // 3 seconds one second later, shows only B, 4 seconds after the first call.
  StopAllRoutines();
  // The lambda captures nothing because the coroutine outlives both this call and the lambda
  // object. Its parameters are copied into the coroutine frame and stay valid across the wait.
  auto delayed = [](UIManagerBase* manager, float delay, WindowID windowId, WindowTemplate windowPrefab,
                    std::optional<ShowWindowData> data) -> engine::Routine {
    co_await engine::WaitForSeconds{delay};
    manager->ShowWindow(windowId, windowPrefab, data ? &*data : nullptr);
  };
  StartRoutine(delayed(this, delayTime, id, std::move(prefab), std::move(showData)));
}

void UIManagerBase::RealShowWindow(UIWindowBase& window, WindowID id, const ShowWindowData* showData) {
  window.ShowWindow(showData ? showData->contextData : nullptr);
  dicShownWindows.Set(id, engine::Ref<UIWindowBase>(window));
  if (window.RefreshBackSeqData()) {
    lastNavigationWindow = curNavigationWindow;
    curNavigationWindow = engine::Ref<UIWindowBase>(window);
  }
}

void UIManagerBase::HideWindow(WindowID id, std::function<void()> onComplete) {
  if (!IsWindowInControl(id) || !IsWindowShow(id)) return;
  UIWindowBase* window = dicShownWindows.Find(id)->Get();
  if (window == nullptr) {
    dicShownWindows.Remove(id);
    return;
  }
  if (onComplete && isNeedWaitHideOver) {
    // The window may finish hiding after the manager is gone, so the callback removes the id only
    // if the manager still lives; onComplete runs either way.
    engine::Ref<UIManagerBase> self(this);
    window->HideWindow([self, id, onComplete = std::move(onComplete)] {
      if (UIManagerBase* manager = self.Get()) manager->dicShownWindows.Remove(id);
      onComplete();
    });
    return;
  }
  window->HideWindow(nullptr);
  // The id leaves the shown table before onComplete runs, so a callback that asks IsWindowShow
  // gets false and can show the window again.
  dicShownWindows.Remove(id);
  if (onComplete) onComplete();
}

void UIManagerBase::CloseWindow(WindowID id) {
  if (!IsWindowInControl(id) || !IsWindowShow(id)) return;
  UIWindowBase* window = dicShownWindows.Find(id)->Get();
  // A window on top of the back stack is closed through the pop, so its return handlers can veto
  // the close and the windows it displaced come back.
  if (window != nullptr && !backSequence.empty() && backSequence.back().hideTargetWindow.Get() == window) {
    PopNavigationWindow();
    return;
  }
  if (window != nullptr) window->DestroyWindow(false);
  dicShownWindows.Remove(id);
  dicAllWindows.Remove(id);
}

bool UIManagerBase::PopNavigationWindow() {
  if (backSequence.empty()) return false;
  // Copied, because backShowTargets is still needed after pop_back.
  NavigationData top = backSequence.back();
  UIWindowBase* target = top.hideTargetWindow.Get();
  // Asked before the entry is popped, so a veto leaves it on the stack.
  if (target != nullptr && target->ExecuteReturnLogic()) return false;
  backSequence.pop_back();
  if (target != nullptr) {
    const WindowID targetId = target->ID();
    target->DestroyWindow(false);
    dicShownWindows.Remove(targetId);
    dicAllWindows.Remove(targetId);
  }
  for (WindowID id : top.backShowTargets) {
    if (UIWindowBase* window = GetGameWindow(id); window != nullptr && !IsWindowShow(id)) {
      RealShowWindow(*window, id, nullptr);
    }
  }
  DealWithNavigationWhenPopWindow();
  return true;
}

// Steps back once: with B current and A last, a call makes A current and empties last. A second
// call with no navigation window shown in between leaves both empty.
void UIManagerBase::DealWithNavigationWhenPopWindow() {
  curNavigationWindow = lastNavigationWindow;
  lastNavigationWindow = nullptr;
}

WindowID UIManagerBase::GetCurrentShownWindow() {
  std::vector<UIWindowBase*> shown;
  for (const auto& [id, window] : dicShownWindows) {
    if (UIWindowBase* alive = window.Get()) shown.push_back(alive);
  }
  std::stable_sort(shown.begin(), shown.end(), CompareWindowFun);
  // Walks from the highest MinDepth down. With depths 10 for a Normal window, 20 for a PopUp and
  // 30 for a Fixed one, the Fixed one is passed over and the PopUp's id is returned. At equal
  // depth the stable sort lets the window later in the table win.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    if ((*it)->WindowData().windowType != UIWindowType::Fixed) return (*it)->ID();
  }
  return WindowID::WindowID_Invaild;
}

void UIManagerBase::ClearAllWindow() {
  // Loops over a copy, so that a window changing the table while it is destroyed cannot disturb
  // the iteration.
  const auto all = dicAllWindows;
  for (const auto& [id, window] : all) {
    if (UIWindowBase* alive = window.Get()) alive->DestroyWindow(true);
  }
  dicAllWindows.Clear();
  dicShownWindows.Clear();
  backSequence.clear();
}

bool UIManagerBase::IsHasPopUpWindow() const {
  for (const auto& [id, window] : dicShownWindows) {
    if (const UIWindowBase* alive = window.Get(); alive && alive->WindowData().windowType == UIWindowType::PopUp) {
      return true;
    }
  }
  return false;
}

bool UIManagerBase::IsMainWindowInTop(WindowID alsoIgnored) const {
  for (const auto& [id, window] : dicShownWindows) {
    // These ids do not count as covering the main window. The toast is not among them, so an
    // active toast gives false.
    if (id == WindowID::WindowID_MainView || id == WindowID::WindowID_CoinDownParView ||
        id == WindowID::WindowID_EventMainView || id == WindowID::WindowID_WeakGuideView || id == alsoIgnored) {
      continue;
    }
    if (const UIWindowBase* alive = window.Get(); alive && alive->gameObject().ActiveInHierarchy()) return false;
  }
  return true;
}

bool UIManagerBase::IsMainWindowReshow() const {
  return dicShownWindows.Contains(WindowID::WindowID_MainView) ||
         dicShownWindows.Contains(WindowID::WindowID_EventMainView);
}

void UIManagerBase::HandleBackPress() {
  const WindowID current = GetCurrentShownWindow();
  if (current == WindowID::WindowID_MainView || current == WindowID::WindowID_GuideView) return;
  if (current == WindowID::WindowID_PlaneShopView) {
    GameUIUtils::OnHideWindow(current);
    return;
  }
  GameUIUtils::OnCloseWindow(current);
}

void UIManagerBase::ShowQuitAppView() {
  const WindowID current = GetCurrentShownWindow();
  if (current == WindowID::WindowID_MainView || current == WindowID::WindowID_GuideView) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_QuitView, nullptr);
  }
}

void UIManagerBase::HideAllShownWindow(bool includeFixed) {
  listCached.clear();
  for (const auto& [id, window] : dicShownWindows) {
    UIWindowBase* alive = window.Get();
    if (alive == nullptr) {
      listCached.push_back(id);
      continue;
    }
    if (!includeFixed && alive->WindowData().windowType == UIWindowType::Fixed) continue;
    alive->HideWindowDirectly();
    listCached.push_back(id);
  }
  // Removal waits until the loop is over, so the table is not changed while it is iterated. Ids
  // whose window is gone are dropped too, whatever includeFixed says.
  for (WindowID id : listCached) dicShownWindows.Remove(id);
  listCached.clear();
}

std::vector<WindowID> UIManagerBase::ShownWindowIds() const {
  std::vector<WindowID> ids;
  for (const auto& [id, window] : dicShownWindows) ids.push_back(id);
  return ids;
}

std::vector<WindowID> UIManagerBase::ManagedWindowIds() const {
  std::vector<WindowID> ids;
  for (const auto& [id, window] : dicAllWindows) ids.push_back(id);
  return ids;
}

bool UIManagerBase::IsWindowInControl(WindowID id) const {
  // Lookup, hide and close all refuse an id that is not in managedWindowIds, so the list must be
  // filled before they have any effect; an empty list refuses every id.
  return std::find(managedWindowIds.begin(), managedWindowIds.end(), static_cast<int>(id)) != managedWindowIds.end();
}

void UIManagerBase::ExecuteNavigationLogic(UIWindowBase& window, const ShowWindowData* showData) {
  if (window.RefreshBackSeqData()) {
    RefreshBackSequenceData(window, showData);
  } else if (window.WindowData().showMode == UIWindowShowMode::HideOtherWindow) {
    HideAllShownWindow(false);
  }
  if (window.WindowData().forceClearNavigation || (showData != nullptr && showData->forceClearBackSeqData)) {
    ClearBackSequence();
  } else if (showData != nullptr && showData->checkNavigation) {
    CheckBackSequenceData(window);
  }
}

void UIManagerBase::RefreshBackSequenceData(UIWindowBase& targetWindow, const ShowWindowData* showData) {
  if (dicShownWindows.Size() == 0) return;
  std::vector<UIWindowBase*> others;
  listCached.clear();
  for (const auto& [id, window] : dicShownWindows) {
    UIWindowBase* alive = window.Get();
    if (alive == nullptr || alive == &targetWindow || alive->WindowData().windowType == UIWindowType::Fixed) continue;
    // With DoNothing the other windows stay on screen but are still recorded; a later pop skips
    // those that are shown at that time.
    if (targetWindow.WindowData().showMode != UIWindowShowMode::DoNothing) {
      alive->HideWindowDirectly();
      listCached.push_back(id);
    }
    others.push_back(alive);
  }
  for (WindowID id : listCached) dicShownWindows.Remove(id);
  listCached.clear();
  if (others.empty() || (showData != nullptr && showData->ignoreAddNavData)) return;
  std::stable_sort(others.begin(), others.end(), CompareWindowFun);
  NavigationData entry;
  entry.hideTargetWindow = engine::Ref<UIWindowBase>(targetWindow);
  // Recorded lowest depth first, so a pop shows them from the bottom up: windows at depths 30, 10
  // and 20 are stored in the order 10, 20, 30.
  for (UIWindowBase* other : others) entry.backShowTargets.push_back(other->ID());
  backSequence.push_back(std::move(entry));
}

void UIManagerBase::CheckBackSequenceData(UIWindowBase& window) {
  if (window.RefreshBackSeqData() && !backSequence.empty() && backSequence.back().hideTargetWindow.Get() != nullptr) {
    ClearBackSequence();
  }
}

bool UIManagerBase::CompareWindowFun(const UIWindowBase* left, const UIWindowBase* right) {
  return left->MinDepth() < right->MinDepth();
}

}  // namespace Varkel
