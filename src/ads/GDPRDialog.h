#pragma once

#include <optional>

#include "ads/GDPRModel.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace Varkel::GDPR {

// The consent dialog's own component: the privacy-policy link (opened in the
// browser), Confirm and Cancel. Both buttons close the dialog and take the
// tutorial's consent mask away; Cancel also keeps the player's refusal of ads
// consent, which the ad networks hear at once. Confirm changes nothing else.
class GDPRDialog : public engine::Component {
 public:
  static constexpr const char* PRIVACY_LINK = "_PrivacyLink";
  static constexpr const char* CONFIRM_BTN = "_ConfirmBtn";
  static constexpr const char* CANCEL_BTN = "_CancelBtn";

  void LoadGDPR(const GDPRModel& loaded) { model = loaded; }
  const std::optional<GDPRModel>& Model() const { return model; }

 protected:
  // At its first frame: the buttons, the "show_gdpr" event and the
  // tutorial's consent mask.
  void Start() override;

 private:
  engine::Button* Find(const char* name) const;
  void OpenPrivacyPolicy() const;

  std::optional<GDPRModel> model;
};

}  // namespace Varkel::GDPR
