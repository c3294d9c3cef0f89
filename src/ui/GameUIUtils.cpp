/*
 * Carries out window requests by id and keeps the record of what was asked for. A show request
 * passes the id's show handler first, then either waits in the queue or goes straight to
 * ToShowWindow, which loads the template and calls the window manager. ShowQueuedWindow feeds the
 * queue's head into that same path, and OnCloseWindow removes the head so that the next request
 * gets its turn. The queue, the count list and both handler maps are function-local statics,
 * created at first use and shared by the whole process.
 */
#include "ui/GameUIUtils.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/platform/PlatformHepler.h"
#include "foundation/resource/ResourcePool.h"
#include "ui/ShowWindowData.h"
#include "ui/UICenterMasterManager.h"
#include "ui/UIResourceDefine.h"
#include "ui/WindowIDName.h"

using Varkel::UICenterMasterManager;
using Varkel::UIResourceDefine;
using Varkel::WindowID;

namespace {

// Logs an error each time it is called without a manager, so callers test the result: the queries
// then answer false or null, while the queue and the count list are still updated.
UICenterMasterManager* Manager() {
  UICenterMasterManager* manager = UICenterMasterManager::Instance();
  if (manager == nullptr) engine::Log::Error("The window manager does not exist yet");
  return manager;
}

// Removes one entry at most, so repeated shows stay counted: {5, 7, 5} without 5 becomes {7, 5}.
// An id that is not listed changes nothing.
void RemoveFirst(std::vector<WindowID>& ids, WindowID id) {
  if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) ids.erase(it);
}

}  // namespace

std::deque<WindowIDAndDataModel>& GameUIUtils::windowsQueue() {
  static std::deque<WindowIDAndDataModel> queue;
  return queue;
}

std::vector<WindowID>& GameUIUtils::curShowWindow() {
  static std::vector<WindowID> ids;
  return ids;
}

void GameUIUtils::OnShowWindow(WindowID windowID, ContextData contextData) {
  // The handler runs before contextData is moved on, so it sees the same record that is later
  // queued or shown, and its changes travel with it.
  if (auto it = showRequestHandlers().find(windowID); it != showRequestHandlers().end()) it->second(contextData);
  const auto& queued = UIResourceDefine::PopUpWindowList();
  if (std::find(queued.begin(), queued.end(), windowID) != queued.end()) {
    EnterWindowQuene(windowID, std::move(contextData));
    return;
  }
  ToShowWindow(windowID, std::move(contextData));
  // Tested after the show, so the pop-up check takes in the window just opened. Queued ids
  // returned above and do not come through here when they are shown later.
  if (IsShowWindow(WindowID::WindowID_NativeAdsView) && IsHasPopUpWindow() &&
      windowID != WindowID::WindowID_NativeAdsView && windowID != WindowID::WindowID_WeakGuideView) {
    PlatformHepler::Instance().DismissNativeAd();
  }
}

void GameUIUtils::ToShowWindow(WindowID windowID, ContextData contextData) {
  UICenterMasterManager* manager = Manager();
  if (manager == nullptr) return;
  const std::string* templateName = UIResourceDefine::TemplateName(windowID);
  if (templateName == nullptr) {
    engine::Log::Error("The window " + WindowIDName(windowID) + " has no template");
    return;
  }
  auto prefab = ResourcePool::Instance().LoadPrefab(*templateName);
  // A missing prefab is tolerated when the manager already holds an instance, because that
  // instance can be shown without a template.
  if (prefab == nullptr && manager->GetGameWindow(windowID) == nullptr) {
    engine::Log::Error("The template " + *templateName + " of the window " + WindowIDName(windowID) +
                       " cannot be loaded; the window is not shown");
    auto& queue = windowsQueue();
    // Without this a head that cannot load would be tried again on every ShowQueuedWindow call and
    // block the requests behind it.
    if (!queue.empty() && queue.front().windowID == windowID) queue.pop_front();
    return;
  }
  if (contextData != nullptr) {
    // showData lives on the stack, so the pointer handed to the manager is valid only until
    // ShowWindow returns; the record in it is shared.
    Varkel::ShowWindowData showData;
    showData.contextData = std::move(contextData);
    manager->ShowWindow(windowID, prefab, &showData);
  } else {
    manager->ShowWindow(windowID, prefab, nullptr);
  }
  curShowWindow().push_back(windowID);
}

void GameUIUtils::EnterWindowQuene(WindowID windowID, ContextData contextData) {
  windowsQueue().push_back(WindowIDAndDataModel{windowID, std::move(contextData)});
}

void GameUIUtils::ShowQueuedWindow() {
  auto& queue = windowsQueue();
  if (queue.empty()) return;
  // A copy, not a reference: ToShowWindow may pop the front of the queue when the template fails
  // to load, which would leave a reference dangling.
  const WindowIDAndDataModel head = queue.front();
  if (!IsShowWindow(head.windowID)) ToShowWindow(head.windowID, head.contextData);
}

void GameUIUtils::OnCloseWindow(WindowID windowID) {
  if (UIResourceDefine::TemplateName(windowID) == nullptr) return;
  auto& queue = windowsQueue();
  // With the queue {A, B}, closing A leaves {B}, and the next ShowQueuedWindow call shows B.
  // Closing a window that is not the head leaves the queue as it is.
  if (!queue.empty() && queue.front().windowID == windowID) queue.pop_front();
  RemoveFirst(curShowWindow(), windowID);
  if (UICenterMasterManager* manager = Manager()) manager->CloseWindow(windowID);
}

void GameUIUtils::OnHideWindow(WindowID windowID) {
  if (UIResourceDefine::TemplateName(windowID) == nullptr) return;
  // The queue is not touched here, so a hidden window that is the head remains the head.
  RemoveFirst(curShowWindow(), windowID);
  if (UICenterMasterManager* manager = Manager()) manager->HideWindow(windowID, nullptr);
}

std::map<WindowID, GameUIUtils::DroppedRequestHandler>& GameUIUtils::droppedRequestHandlers() {
  static std::map<WindowID, DroppedRequestHandler> handlers;
  return handlers;
}

void GameUIUtils::SetDroppedRequestHandler(WindowID windowID, DroppedRequestHandler handler) {
  // An empty handler is erased rather than stored, since calling an empty std::function throws;
  // OnCloseAllWindows can therefore call whatever it finds.
  if (handler) {
    droppedRequestHandlers()[windowID] = std::move(handler);
  } else {
    droppedRequestHandlers().erase(windowID);
  }
}

void GameUIUtils::OnCloseAllWindows() {
  std::deque<WindowIDAndDataModel> dropped;
  // The queue is emptied before the handlers run, so a handler may queue a new window without
  // disturbing the list walked below or having its request dropped. The test of the head must also
  // come before ClearAllWindow, while the manager still knows what is on screen.
  dropped.swap(windowsQueue());
  // The head on screen is closed with the others; its window settles for it.
  if (!dropped.empty() && IsShowWindow(dropped.front().windowID)) dropped.pop_front();
  curShowWindow().clear();
  if (UICenterMasterManager* manager = Manager()) manager->ClearAllWindow();
  // Requests whose id has no handler are dropped silently.
  for (const WindowIDAndDataModel& request : dropped) {
    auto& handlers = droppedRequestHandlers();
    if (auto it = handlers.find(request.windowID); it != handlers.end()) it->second(request.contextData);
  }
}

bool GameUIUtils::IsShowWindow(WindowID windowID) {
  UICenterMasterManager* manager = Manager();
  return manager != nullptr && manager->IsWindowShow(windowID);
}

bool GameUIUtils::IsHasPopUpWindow() {
  UICenterMasterManager* manager = Manager();
  return manager != nullptr && manager->IsHasPopUpWindow();
}

bool GameUIUtils::IsMainWindowInTop() {
  UICenterMasterManager* manager = Manager();
  return manager != nullptr && manager->IsMainWindowInTop();
}

bool GameUIUtils::IsMainWindowInTopUnderTutorial() {
  UICenterMasterManager* manager = Manager();
  return manager != nullptr && manager->IsMainWindowInTop(WindowID::WindowID_GuideView);
}

engine::GameObject* GameUIUtils::GetWindowObject(WindowID windowID) {
  UICenterMasterManager* manager = Manager();
  Varkel::UIWindowBase* window = manager ? manager->GetGameWindow(windowID) : nullptr;
  return window ? &window->gameObject() : nullptr;
}

std::optional<ObjectNameMap> GameUIUtils::GetWindowAllObjects(WindowID windowID) {
  engine::GameObject* root = GetWindowObject(windowID);
  if (root == nullptr) return std::nullopt;
  return GetAllObjects(*root);
}

ObjectNameMap GameUIUtils::GetAllObjects(engine::GameObject& root) {
  ObjectNameMap objects;
  // A named std::function, because the lambda has to call itself. For a root R with children a
  // (holding x) and x, the order is R, a, x, x, so the map keeps the second x.
  std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& object) {
    objects[object.Name()] = engine::Ref<engine::GameObject>(object);
    for (const auto& child : object.Children()) visit(*child);
  };
  visit(root);
  return objects;
}

std::map<WindowID, GameUIUtils::ShowRequestHandler>& GameUIUtils::showRequestHandlers() {
  static std::map<WindowID, ShowRequestHandler> handlers;
  return handlers;
}

void GameUIUtils::SetShowRequestHandler(WindowID windowID, ShowRequestHandler handler) {
  // As with the dropped-request handlers, an empty function is erased so that OnShowWindow never
  // calls one.
  if (handler) {
    showRequestHandlers()[windowID] = std::move(handler);
  } else {
    showRequestHandlers().erase(windowID);
  }
}
