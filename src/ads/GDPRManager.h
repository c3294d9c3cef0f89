#pragma once

#include <memory>
#include <string>

#include "ads/GDPRModel.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/resource/Resources.h"

namespace Varkel::GDPR {

// Shows and closes the privacy consent dialog. The dialog is made from the
// template "gdpr" without a parent: it carries its own UI root and panel and
// draws above the tutorial's overlay and every window. Made on first use,
// from any thread, under its own lock; its use is the main thread's.
class GDPRManager {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/gdpr";

  static GDPRManager& Instance();

  void Show(const std::string& privacyUrl);
  // Nothing with the Chinese UI language.
  void Show(const GDPRModel& model);
  void Confirm();
  void Cancel();
  // Destroys the dialog.
  void Dismiss();

  engine::Delegate<void()>& OnShow() { return onShow; }
  engine::Delegate<void()>& OnConfirm() { return onConfirm; }
  engine::Delegate<void()>& OnCancel() { return onCancel; }

  // The dialog on screen; null when none.
  engine::GameObject* Dialog() const { return gdprInstance.Get(); }

 private:
  GDPRManager();

  std::shared_ptr<const engine::ObjectTemplate> dialogTemplate;
  engine::Ref<engine::GameObject> gdprInstance;
  engine::Delegate<void()> onShow;
  engine::Delegate<void()> onConfirm;
  engine::Delegate<void()> onCancel;
};

}  // namespace Varkel::GDPR
