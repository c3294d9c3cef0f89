#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/resource/Resources.h"
#include "ui/NavigationData.h"
#include "ui/ShowWindowData.h"
#include "ui/UIWindowBase.h"
#include "ui/WindowID.h"

namespace Varkel {

using WindowTemplate = std::shared_ptr<const engine::ObjectTemplate>;

// Owns the game's windows by id. A window id is in one of three states: not
// managed (no instance), shown (in both tables) or hidden (managed, inactive,
// only in dicAllWindows). Show moves an id from not managed or hidden to
// shown, hide from shown to hidden, close from shown to not managed, and
// clear moves every id to not managed.
//
// Subclasses decide where a new window goes and which ids are accepted. The
// back-navigation stack is kept for windows with NormalNavigation; no window
// of the game enables it, so the stack stays empty. Main thread only.
class UIManagerBase : public engine::Component {
 public:
  // The managed window of the id (shown or hidden); null when the id is not
  // accepted or has no live window.
  virtual UIWindowBase* GetGameWindow(WindowID id);
  template <typename T>
  T* GetGameWindowScript(WindowID id) {
    return dynamic_cast<T*>(GetGameWindow(id));
  }

  virtual void InitWindowManager();
  // Prepares the window (new or reused) and shows it; an id already shown is
  // left as it is and does not receive the new record.
  virtual void ShowWindow(WindowID id, const WindowTemplate& prefab, const ShowWindowData* showData);
  // Stops the manager's own routines, then shows the window after the delay.
  virtual void ShowWindowDelay(float delayTime, WindowID id, WindowTemplate prefab,
                               std::optional<ShowWindowData> showData);
  // The window to show: the hidden instance as it was, or a new one built
  // from the template. Null when the id is not accepted, is shown already, or
  // has neither an instance nor a usable template.
  virtual UIWindowBase* ReadyToShowBaseWindow(WindowID id, const WindowTemplate& prefab,
                                              const ShowWindowData* showData) = 0;
  // The window's own show step runs before the id counts as shown.
  virtual void RealShowWindow(UIWindowBase& window, WindowID id, const ShowWindowData* showData);
  // Hides a shown window; it stays managed and its next show reuses it. With
  // a completion callback the id stays shown until the window has hidden.
  virtual void HideWindow(WindowID id, std::function<void()> onComplete);
  // Closes a shown window: it leaves both tables at once and is destroyed
  // (after its fade-out, if it has one). A hidden window is not closed.
  virtual void CloseWindow(WindowID id);
  // Pops the top of the back stack: closes its window and shows the windows
  // it had hidden. False when the stack is empty or the window vetoes.
  virtual bool PopNavigationWindow();
  // The shown window with the highest lowest depth that is not Fixed;
  // WindowID_Invaild when there is none.
  virtual WindowID GetCurrentShownWindow();
  // Destroys every managed window at once (no fade) and empties the tables.
  virtual void ClearAllWindow();
  virtual void InitWindowControl() = 0;
  virtual void ResetAllInControlWindows() {}

  bool IsWindowShow(WindowID id) const { return dicShownWindows.Contains(id); }
  bool IsHasPopUpWindow() const;
  // No shown window is active except the main, event-main, coin-rain and
  // idle-hint windows (and `alsoIgnored`, when one is named).
  bool IsMainWindowInTop(WindowID alsoIgnored = WindowID::WindowID_Invaild) const;
  bool IsMainWindowReshow() const;
  // The back key: the main window and the tutorial stay, the plane shop is
  // hidden, any other current window is closed.
  void HandleBackPress();
  // Opens the quit window over the main window or the tutorial.
  void ShowQuitAppView();
  // Hides every shown window directly (Fixed ones only when asked) and drops
  // them from the shown table.
  void HideAllShownWindow(bool includeFixed);

  // The shown and managed ids, in the order they entered the tables.
  std::vector<WindowID> ShownWindowIds() const;
  std::vector<WindowID> ManagedWindowIds() const;
  std::size_t BackSequenceSize() const { return backSequence.size(); }

 protected:
  bool IsWindowInControl(WindowID id) const;
  // Navigation step of a show: hides others and records them for back
  // navigation, per the window's modes.
  void ExecuteNavigationLogic(UIWindowBase& window, const ShowWindowData* showData);
  virtual void DealWithNavigationWhenPopWindow();
  void ClearBackSequence() { backSequence.clear(); }
  static bool CompareWindowFun(const UIWindowBase* left, const UIWindowBase* right);

  engine::OrderedMap<WindowID, engine::Ref<UIWindowBase>> dicAllWindows;
  engine::OrderedMap<WindowID, engine::Ref<UIWindowBase>> dicShownWindows;
  std::vector<NavigationData> backSequence;
  engine::Ref<UIWindowBase> curNavigationWindow;
  engine::Ref<UIWindowBase> lastNavigationWindow;
  bool isNeedWaitHideOver = false;
  std::vector<int> managedWindowIds;
  std::vector<WindowID> listCached;

 private:
  void RefreshBackSequenceData(UIWindowBase& targetWindow, const ShowWindowData* showData);
  void CheckBackSequenceData(UIWindowBase& window);
};

}  // namespace Varkel
