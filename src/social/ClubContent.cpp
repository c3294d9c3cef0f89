/*
 * Offers the club button only in the main scene, wiring its tap to open the club window, and plays
 * the button's scale tween when a notification says the club feature tip has closed.
 */
#include "social/ClubContent.h"

#include <string>

#include "engine/tween/TweenScale.h"
#include "foundation/scene/LevelManager.h"
#include "progression/UnlockedTipView.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/Notification.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

void ClubContent::OnItemStart() {
  // The main window's template serves the event boards too; clubs belong to
  // the central airport.
  if (!LevelManager::Instance().IsMainScene()) {
    gameObject().SetActive(false);
    return;
  }
  engine::Ref<ClubContent> self(this);
  SocialUi::OnTap(SocialUi::FindObject(transform(), "ClubBtn"), [self] {
    if (ClubContent* item = self.Get()) item->ClickClubBtn();
  });
}

std::vector<std::uint32_t>& ClubContent::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW);
  return notifyList;
}

void ClubContent::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name != NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW || notification.param.empty()) return;
  // The pointer form of any_cast gives null instead of throwing, so a first parameter that is not
  // a std::string is ignored.
  const auto* type = std::any_cast<std::string>(&notification.param.front());
  if (type == nullptr || *type != UnlockedTipView::UNLOCK_CLUB) return;
  engine::GameObject* scale = SocialUi::FindObject(transform(), "ClubScale");
  auto* tween = scale != nullptr ? scale->GetComponent<engine::TweenScale>() : nullptr;
  if (tween == nullptr) return;
  // Zeroed only after the tween is known to exist; without one, nothing here would bring the
  // button back from scale 0.
  scale->transform().SetLocalScale({0.0f, 0.0f});
  tween->PlayForward();
}

void ClubContent::ClickClubBtn() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ClubView);
}
