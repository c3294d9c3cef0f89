#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Panel.h"
#include "ui/BaseWindowContextData.h"
#include "ui/WindowCoreData.h"
#include "ui/WindowID.h"

namespace Varkel {

class UIManagerBase;

// Asked before a back-navigation pop; true vetoes the pop.
using BoolDelegate = std::function<bool()>;

// The framework side of a window: the component on a window's root object
// that the window manager drives. It carries the window's id, its manager
// settings (WindowCoreData), whether it is shown, and the lowest panel depth
// the manager gave it. The manager owns the window through its tables until
// the window is closed or cleared; the game's windows derive WindowBase.
//
// When created (the copy of its template is built) it stores its transform,
// sets its id and runs InitWindowOnAwake, so the id is known before the
// manager checks it.
class UIWindowBase : public engine::Component {
 public:
  // The window's id; reading WindowID_Invaild logs an error and returns it.
  WindowID ID() const;
  int MinDepth() const { return minDepth; }
  void SetMinDepth(int depth) { minDepth = depth; }
  WindowID PreWindowID() const { return preWindowID; }
  void SetPreWindowID(WindowID id) { preWindowID = id; }
  bool IsLock() const { return isLock; }
  bool IsShown() const { return isShown; }
  WindowCoreData& WindowData() { return windowData; }
  const WindowCoreData& WindowData() const { return windowData; }
  engine::Panel* OriginPanel() const { return originPanel.Get(); }

  virtual void ResetWindow() {}
  // Shows the window with the record it was opened with (may be null).
  virtual void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData);
  // Hides it (inactive, still managed) and then runs `action` if given.
  virtual void HideWindow(std::function<void()> action);
  virtual void DestroyWindow(bool directlyDestroy);
  // Hands the window the collider background the manager put behind it.
  virtual void OnAddColliderBg(engine::GameObject& /*colliderBg*/) {}
  void HideWindowDirectly();

  // Both true only for windows that take part in back navigation.
  bool CanAddedToBackSeq() const;
  bool RefreshBackSeqData() const;
  // A manager component on the window's own object, if any.
  UIManagerBase* GetWindowManager() const;

  // Replaces every return handler by this one.
  void RegisterReturnLogic(BoolDelegate logic);
  [[nodiscard]] engine::DelegateToken AddReturnLogic(BoolDelegate logic);
  void RemoveReturnLogic(engine::DelegateToken token);
  // False without a handler; otherwise every handler runs, in the order
  // added, and the last one's answer counts.
  bool ExecuteReturnLogic();

 protected:
  void Awake() final;

  virtual void SetWindowId() = 0;
  virtual void InitWindowOnAwake() {}
  virtual void InitWindowCoreData() {}
  virtual void BeforeDestroyWindow() {}

  engine::Ref<engine::Panel> originPanel;
  bool isLock = false;
  bool isShown = false;
  WindowID windowID = WindowID::WindowID_Invaild;
  WindowCoreData windowData;
  int minDepth = 1;

 private:
  WindowID preWindowID = WindowID::WindowID_Invaild;
  std::vector<std::pair<engine::DelegateToken, BoolDelegate>> returnPreLogic;
  std::uint64_t nextReturnToken = 0;
};

}  // namespace Varkel
