/*
 * Wires the consent dialog's three buttons by name and passes the player's choice to GDPRManager,
 * which destroys the dialog. Start also reports the opening and raises the tutorial's mask, which
 * either answer lowers again. A button missing from the template is skipped.
 */
#include "ads/GDPRDialog.h"

#include "ads/GDPRManager.h"
#include "ads/OrvoAdConsent.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/GuideManager_S.h"

namespace Varkel::GDPR {

namespace {

void HideConsentMask() { GuideManager_S::Instance().SetIsGDPRShow(false); }

}  // namespace

engine::Button* GDPRDialog::Find(const char* name) const {
  engine::Transform* found = gameObject().transform().FindDeep(name);
  return found != nullptr ? found->gameObject().GetComponent<engine::Button>() : nullptr;
}

void GDPRDialog::Start() {
  engine::Ref<GDPRDialog> self(this);
  if (engine::Button* link = Find(PRIVACY_LINK)) {
    // The handler keeps a Ref and asks it on each click instead of capturing the bare pointer.
    link->OnClicked().Assign([self](engine::GameObject&) {
      if (GDPRDialog* dialog = self.Get()) dialog->OpenPrivacyPolicy();
    });
  }
  if (engine::Button* confirm = Find(CONFIRM_BTN)) {
    confirm->OnClicked().Assign([](engine::GameObject&) {
      GDPRManager::Instance().Confirm();
      HideConsentMask();
    });
  }
  if (engine::Button* cancel = Find(CANCEL_BTN)) {
    cancel->OnClicked().Assign([](engine::GameObject&) {
      // The refusal is recorded first, so cancel listeners already run with it in place.
      OrvoAdConsent::Refuse();
      GDPRManager::Instance().Cancel();
      HideConsentMask();
    });
  }
  QoBehaviorEventHelper::TrackGDPROpen();
  GuideManager_S::Instance().SetIsGDPRShow(true);
}

void GDPRDialog::OpenPrivacyPolicy() const {
  // Without a loaded model or an address the click does nothing.
  if (model && !model->privacy_url.empty()) engine::Application::OpenUrl(model->privacy_url);
}

}  // namespace Varkel::GDPR
