#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/BaseWindowContextData.h"
#include "ui/ObjectNameMap.h"
#include "ui/WindowID.h"
#include "ui/WindowIDAndDataModel.h"

// The one way game code opens, hides, closes and asks about windows, by id.
// It loads a window's template by its name and hands it to the window
// manager, and keeps two process-wide lists:
//  - the pop-up queue: show requests for the ids of
//    UIResourceDefine::PopUpWindowList wait here and are shown one at a time,
//    in request order, by ShowQueuedWindow (called once a frame by the game
//    manager); the head leaves the queue only when its window is closed;
//  - curShowWindow: one entry per show request that reached the manager and
//    one removal per close or hide. A show request for a window that is
//    already shown changes nothing on screen but still adds an entry, which
//    stays until a further close or hide of that id; the idle hint and the
//    board's shake test count these entries.
// Main thread only.
class GameUIUtils {
 public:
  using ContextData = std::shared_ptr<BaseWindowContextData>;

  // Queues the ids of the pop-up list, shows every other id at once; the
  // id's show-request handler sees the record first. With the
  // native-ad window shown, a non-queued show that leaves a pop-up window on
  // screen (other than for the native-ad and idle-hint windows themselves)
  // dismisses the native ad.
  static void OnShowWindow(Varkel::WindowID windowID, ContextData contextData = nullptr);
  // Shows at once, bypassing the queue. A window already shown is left as it
  // is and does not get the new record. An id whose template cannot be loaded
  // (and that has no hidden instance) is logged and dropped: it leaves the
  // queue head and is not counted in curShowWindow.
  static void ToShowWindow(Varkel::WindowID windowID, ContextData contextData = nullptr);
  static void EnterWindowQuene(Varkel::WindowID windowID, ContextData contextData);
  // The per-frame step of the pop-up queue: shows the head unless its window
  // is shown now.
  static void ShowQueuedWindow();
  // Closes (destroys) a shown window; drops it from the queue head.
  static void OnCloseWindow(Varkel::WindowID windowID);
  // Hides a shown window, keeping its instance for the next show.
  static void OnHideWindow(Varkel::WindowID windowID);
  // Empties the queue and curShowWindow and destroys every window at once.
  // Each request the queue still held for a window not on screen then goes
  // to the dropped-request handler of its id, in queue order (a reward
  // window pays its reward there, since it will never show).
  static void OnCloseAllWindows();

  // What becomes of a queued request of that id dropped by OnCloseAllWindows;
  // an empty handler removes it. Set once by the window's subsystem.
  using DroppedRequestHandler = std::function<void(const ContextData& contextData)>;
  static void SetDroppedRequestHandler(Varkel::WindowID windowID, DroppedRequestHandler handler);

  // What a show request of that id goes through before it is queued or
  // shown (a reward window writes the record that pays it); the handler may
  // change the record. An empty handler removes it. Set once by the
  // window's subsystem.
  using ShowRequestHandler = std::function<void(const ContextData& contextData)>;
  static void SetShowRequestHandler(Varkel::WindowID windowID, ShowRequestHandler handler);

  static bool IsShowWindow(Varkel::WindowID windowID);
  static bool IsHasPopUpWindow();
  static bool IsMainWindowInTop();
  // The same, the tutorial overlay not counted: it is laid over the main
  // window, not a window of its own that covers it.
  static bool IsMainWindowInTopUnderTutorial();
  // The root object of the managed window (shown or hidden), or null.
  static engine::GameObject* GetWindowObject(Varkel::WindowID windowID);
  // A fresh name map of the managed window's objects; nothing when the window
  // is not managed.
  static std::optional<ObjectNameMap> GetWindowAllObjects(Varkel::WindowID windowID);
  // The root and all its descendants by name, visited in pre-order (child
  // order); a later object of the same name replaces an earlier one.
  static ObjectNameMap GetAllObjects(engine::GameObject& root);

  static const std::deque<WindowIDAndDataModel>& WindowsQueue() { return windowsQueue(); }
  static const std::vector<Varkel::WindowID>& CurShowWindow() { return curShowWindow(); }

 private:
  static std::deque<WindowIDAndDataModel>& windowsQueue();
  static std::vector<Varkel::WindowID>& curShowWindow();
  static std::map<Varkel::WindowID, DroppedRequestHandler>& droppedRequestHandlers();
  static std::map<Varkel::WindowID, ShowRequestHandler>& showRequestHandlers();
};
