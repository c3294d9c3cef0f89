/*
 * Puts the model's message on the label through a UILocalize, then starts the routine that closes
 * the window by its id.
 */
#include "ui/ToastView.h"

#include <stdexcept>

#include "engine/ui/Localization.h"
#include "ui/GameUIUtils.h"
#include "ui/ToastModel.h"
#include "ui/UILocalize.h"

void ToastView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  auto model = std::dynamic_pointer_cast<ToastModel>(contextData);
  if (!model) throw std::invalid_argument("toastModel can not be null");
  if (engine::GameObject* object = GetObject(MESSAGE_LABEL)) {
    _NoMoreLabel = object->GetComponent<engine::Label>();
    UILocalize* localize = object->GetComponent<UILocalize>();
    // A template without a UILocalize gets one here, so the message also follows a later language
    // change.
    if (localize == nullptr) localize = object->AddComponent<UILocalize>();
    localize->key = model->ToastStr;
    localize->OnLocalize();
    // OnLocalize sets no text for a key the table lacks, so the label is also written directly.
    if (engine::Label* label = _NoMoreLabel.Get()) label->SetText(engine::Localization::Get(model->ToastStr));
  }
  (void)StartRoutine(CloseLater());
}

engine::Routine ToastView::CloseLater() {
  co_await engine::WaitForSeconds{SHOW_SECONDS};
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_ToastView);
}
