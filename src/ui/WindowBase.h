#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "ui/BaseWindowContextData.h"
#include "ui/Notification.h"
#include "ui/ObjectNameMap.h"
#include "ui/UIWindowBase.h"

// The base of every window of the game. A concrete window supplies its
// set-up (InitWindow), its clean-up (OnDestroyWindow), its notification ids
// (AddNotify) and handler (HandleNoti); the base runs the life cycle:
//  - created from its template: id and type from the template, the name map
//    of its objects, the full-screen stretch of its "Mask";
//  - first show: open animation, InitWindow with the record, then the bus
//    subscriptions (so notifications sent during InitWindow do not reach it);
//  - later shows (after a hide): open animation, OnWindowHideShow;
//  - every frame once initialised: WindowUpdate;
//  - hide: a 0.08 s fade, then inactive (still subscribed);
//  - close: unsubscribed and its routines stopped at once, then the fade,
//    then destroyed and OnDestroyWindow; clearing all windows skips the fade.
// Templates turn both animations off with "IsNeedWindowAnima": false.
//
// Template fields: "_WindowID" (number or enumeration name), "_WindowType"
// ("Normal", "Fixed", "PopUp" or 0..2; without it the type of
// UIWindowTypeDefine), "IsNeedWindowAnima". The fade runs on the panel of the
// window's root object, so a root carries the window's Panel and no widget.
class WindowBase : public Varkel::UIWindowBase {
 public:
  static constexpr const char* MASK = "Mask";
  static constexpr float WINDOW_ANIMATION_DURATION = 0.08f;

  Varkel::WindowID _WindowID = Varkel::WindowID::WindowID_Invaild;
  Varkel::UIWindowType _WindowType = Varkel::UIWindowType::Normal;
  bool IsNeedWindowAnima = true;

  bool IsInitDone() const { return isInitDone; }
  const ObjectNameMap& AllObjects() const { return allObjects; }
  // An object of the window by name; null when it has none of that name.
  engine::GameObject* GetObject(std::string_view name) const;
  engine::GameObject* WindowFullMask() const { return _WindowFullMask.Get(); }
  const std::vector<std::uint32_t>& NotifyList() const { return notifyList; }

  void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  // Fades, then hides; `action` runs once the window is hidden.
  void HideWindow(std::function<void()> action) override;
  void DestroyWindow(bool directlyDestroy) override;
  // false: the plain hide; true: destroys the object, then OnDestroyWindow.
  void CloseWindow(bool isDestroyWindow);

  void RegisterNotify();
  void RemoveNotify();
  // Adds an open-animation component to the window's object.
  void AddAnim();

  void ReadProperties(const engine::Json& props) override;

 protected:
  virtual void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) = 0;
  virtual void OnDestroyWindow() = 0;
  virtual void WindowUpdate() {}
  virtual void OnWindowHideShow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {}
  // Appends the window's ids to notifyList and returns it; called once, at
  // the first show.
  virtual std::vector<std::uint32_t>& AddNotify() { return notifyList; }
  virtual void HandleNoti(const Varkel::Notification& /*notification*/) {}
  virtual void ShowOpenWindowAnima();
  virtual void ShowCloseWindowAnima(bool isDestroyWindow);

  void SetWindowId() final;
  void InitWindowOnAwake() final;
  void InitWindowCoreData() final;
  void AddAdapter();
  void Update() final;

  bool isInitDone = false;
  std::vector<std::uint32_t> notifyList;
  ObjectNameMap allObjects;
  engine::Ref<engine::GameObject> _WindowFullMask;

 private:
  void FinishFade(bool isDestroyWindow);
  void CancelHideFade();

  // Run once the window is hidden (the hide's caller asked for it).
  std::function<void()> hideAction;
  // Set while a hide's fade runs; a show in that time stops it.
  bool hideFadeRunning = false;
  engine::DelegateToken fadeToken;
};
