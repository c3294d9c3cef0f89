/*
 * Keeps the consent template for the whole run and at most one dialog made from it. Show replaces
 * the current dialog, gives the new one its model and then tells listeners; Confirm and Cancel
 * tell theirs and then dismiss it.
 */
#include "ads/GDPRManager.h"

#include <mutex>

#include "ads/GDPRDialog.h"
#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "engine/resource/Instantiate.h"

namespace Varkel::GDPR {

GDPRManager& GDPRManager::Instance() {
  static std::mutex lock;
  static std::unique_ptr<GDPRManager> instance;
  const std::lock_guard<std::mutex> guard(lock);
  if (!instance) instance.reset(new GDPRManager());
  return *instance;
}

GDPRManager::GDPRManager() : dialogTemplate(engine::Resources::LoadTemplate(kTemplatePath)) {
  if (!dialogTemplate) engine::Log::Error(std::string("the consent dialog's template ") + kTemplatePath + " does not load");
}

void GDPRManager::Show(const std::string& privacyUrl) { Show(GDPRModel{privacyUrl}); }

void GDPRManager::Show(const GDPRModel& model) {
  if (GameStateManager::Instance().IsUseChineseLanguage()) return;
  if (!dialogTemplate) return;
  // Comes after the early returns, so a Show that is turned away leaves an open dialog alone.
  Dismiss();
  // No parent: the template's own UI root gives it the UI's scale.
  engine::GameObject* dialog = engine::Instantiate(dialogTemplate);
  if (dialog == nullptr) return;
  gdprInstance = dialog;
  if (auto* component = dialog->GetComponent<GDPRDialog>()) component->LoadGDPR(model);
  onShow.Invoke();
}

void GDPRManager::Confirm() {
  // Listeners run before the dialog is destroyed, so Dialog() still returns it to them.
  onConfirm.Invoke();
  Dismiss();
}

void GDPRManager::Cancel() {
  onCancel.Invoke();
  Dismiss();
}

void GDPRManager::Dismiss() {
  if (engine::GameObject* dialog = gdprInstance.Get()) engine::Destroy(*dialog);
  gdprInstance = nullptr;
}

}  // namespace Varkel::GDPR
