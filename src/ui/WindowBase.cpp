/*
 * Runs a window's life cycle: template settings are read, the objects are mapped by name, and
 * shows, hides and closes then pass through an optional fade. ShowWindow branches on isInitDone,
 * so set-up and subscription happen at the first show only. Hide and destroy both enter
 * ShowCloseWindowAnima, which ends in CloseWindow either directly or through FinishFade. The
 * pending hide is held in hideAction, hideFadeRunning and fadeToken, which CancelHideFade drops
 * together when a show arrives first.
 */
#include "ui/WindowBase.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Props.h"
#include "ui/FullScreenTransform.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyListRegistration.h"
#include "ui/UIWindowTypeDefine.h"
#include "ui/WindowIDName.h"
#include "ui/WindowTweenAnim.h"

using Varkel::UIWindowType;
using Varkel::WindowID;

// The id is read before the type because both the type's error message and DefaultType use
// _WindowID. A type such as 3 or an unknown name is logged and then falls back to the default for
// that id, just like an absent type.
void WindowBase::ReadProperties(const engine::Json& props) {
  bool typeGiven = false;
  if (auto it = props.find("_WindowID"); it != props.end()) {
    if (it->is_number_integer()) {
      _WindowID = static_cast<WindowID>(it->get<int>());
    } else if (auto id = it->is_string() ? Varkel::WindowIDFromName(it->get<std::string>()) : std::nullopt) {
      _WindowID = *id;
    } else {
      engine::Log::Error("A window template names the unknown window id " + it->dump());
    }
  }
  if (auto it = props.find("_WindowType"); it != props.end()) {
    std::optional<UIWindowType> type;
    if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() <= 2) {
      type = static_cast<UIWindowType>(it->get<int>());
    } else if (it->is_string()) {
      type = Varkel::UIWindowTypeFromName(it->get<std::string>());
    }
    if (type) {
      _WindowType = *type;
      typeGiven = true;
    } else {
      engine::Log::Error("The window " + Varkel::WindowIDName(_WindowID) + " has the unknown type " + it->dump());
    }
  }
  if (!typeGiven) _WindowType = Varkel::UIWindowTypeDefine::DefaultType(_WindowID);
  engine::props::Read(props, "IsNeedWindowAnima", IsNeedWindowAnima);
}

engine::GameObject* WindowBase::GetObject(std::string_view name) const {
  auto it = allObjects.find(std::string(name));
  return it == allObjects.end() ? nullptr : it->second.Get();
}

void WindowBase::SetWindowId() { windowID = _WindowID; }

void WindowBase::InitWindowOnAwake() {
  InitWindowCoreData();
  AddAdapter();
}

void WindowBase::InitWindowCoreData() {
  windowData.windowType = _WindowType;
  allObjects = GameUIUtils::GetAllObjects(gameObject());
}

// A window without an object named "Mask" is left as it is. The component check keeps a template
// that already carries FullScreenTransform from getting a second one.
void WindowBase::AddAdapter() {
  engine::GameObject* mask = GetObject(MASK);
  if (mask == nullptr) return;
  _WindowFullMask = mask;
  if (mask->GetComponent<FullScreenTransform>() == nullptr) mask->AddComponent<FullScreenTransform>();
}

void WindowBase::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  // Must come first: a hide fade still running would otherwise finish after this show and hide the
  // window again. The action of the abandoned hide is dropped without being run.
  CancelHideFade();
  UIWindowBase::ShowWindow(contextData);
  ShowOpenWindowAnima();
  if (isInitDone) {
    OnWindowHideShow(std::move(contextData));
    return;
  }
  InitWindow(std::move(contextData));
  RegisterNotify();
  isInitDone = true;
}

void WindowBase::HideWindow(std::function<void()> action) {
  hideAction = std::move(action);
  ShowCloseWindowAnima(false);
}

void WindowBase::DestroyWindow(bool directlyDestroy) {
  RemoveNotify();
  if (directlyDestroy) {
    CloseWindow(true);
  } else {
    ShowCloseWindowAnima(true);
  }
  StopAllRoutines();
}

void WindowBase::CloseWindow(bool isDestroyWindow) {
  if (!isDestroyWindow) {
    // The member is emptied before the base call, so an action that starts another hide can store
    // its own follow-up without it being cleared here.
    std::function<void()> action = std::move(hideAction);
    hideAction = nullptr;
    UIWindowBase::HideWindow(std::move(action));
    return;
  }
  UIWindowBase::DestroyWindow(true);
  OnDestroyWindow();
}

void WindowBase::ShowOpenWindowAnima() {
  if (!IsNeedWindowAnima) return;
  if (auto* anim = gameObject().GetComponent<WindowTweenAnim>()) anim->Play();
}

// Without animation the close happens inside this call. Otherwise the alpha tween runs 0 to 1 in
// reverse, so the panel goes from opaque to transparent, and CloseWindow waits for its end.
void WindowBase::ShowCloseWindowAnima(bool isDestroyWindow) {
  if (!IsNeedWindowAnima) {
    CloseWindow(isDestroyWindow);
    return;
  }
  auto* tween = gameObject().GetComponent<engine::TweenAlpha>();
  if (tween == nullptr) tween = gameObject().AddComponent<engine::TweenAlpha>();
  // Drops the handler of an earlier fade, so that a hide followed by a destroy ends in one
  // FinishFade, with the latest isDestroyWindow.
  if (fadeToken) tween->RemoveOnFinished(fadeToken);
  tween->SetFrom(0.0f);
  tween->SetTo(1.0f);
  tween->SetDuration(WINDOW_ANIMATION_DURATION);
  tween->SetDelay(0.0f);
  tween->SetEasing(engine::Easing());
  tween->SetEnabled(false);
  tween->SetFactor(1.0f);
  // The window may be gone by the time the tween ends, so the handler holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<WindowBase> self(this);
  fadeToken = tween->AddOnFinished(
      [self, isDestroyWindow] {
        if (WindowBase* window = self.Get()) window->FinishFade(isDestroyWindow);
      },
      true);
  // Set for hides only, which means a show cannot call off a fade that leads to destruction.
  hideFadeRunning = !isDestroyWindow;
  tween->PlayReverse();
}

void WindowBase::FinishFade(bool isDestroyWindow) {
  fadeToken = {};
  hideFadeRunning = false;
  // The fade left the panel transparent; without this reset the next show of a hidden window would
  // stay invisible.
  if (engine::Panel* panel = originPanel.Get()) panel->SetAlpha(1.0f);
  CloseWindow(isDestroyWindow);
}

void WindowBase::CancelHideFade() {
  if (!hideFadeRunning) return;
  hideFadeRunning = false;
  hideAction = nullptr;
  if (auto* tween = gameObject().GetComponent<engine::TweenAlpha>()) {
    tween->RemoveOnFinished(fadeToken);
    tween->SetEnabled(false);
  }
  fadeToken = {};
  if (engine::Panel* panel = originPanel.Get()) panel->SetAlpha(1.0f);
}

void WindowBase::Update() {
  if (isInitDone) WindowUpdate();
}

void WindowBase::RegisterNotify() {
  Varkel::RegisterNotifyList(AddNotify(), Varkel::NotificationDelegate::Bind(*this, &WindowBase::HandleNoti));
}

// Uses the stored notifyList, since calling AddNotify again would append the ids a second time.
// The delegate is built from the same object and method as in RegisterNotify.
void WindowBase::RemoveNotify() {
  Varkel::RemoveNotifyList(notifyList, Varkel::NotificationDelegate::Bind(*this, &WindowBase::HandleNoti));
}

void WindowBase::AddAnim() {
  if (gameObject().GetComponent<WindowTweenAnim>() == nullptr) gameObject().AddComponent<WindowTweenAnim>();
}
