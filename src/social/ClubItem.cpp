/*
 * Fills one row of the club list and decides what its join button does by comparing the club's
 * member count with the shared limit. Below the limit the button opens the club card, where the
 * actual joining happens; otherwise it shows a toast.
 */
#include "social/ClubItem.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "social/ClubController.h"
#include "social/ClubInfoModel.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/ToastConst.h"

engine::GameObject* ClubItem::Object(const char* name) const { return SocialUi::FindObject(transform(), name); }

void ClubItem::InitClubItem(const ClubModel& club) {
  // Kept because the tap handlers run later and build the card's context from this copy.
  clubModel = club;
  SocialUi::SetSprite(Object("ClubIcon"), "Icons/" + std::to_string(club.img_id));
  SocialUi::SetText(Object("ClubName"), club.club_name, true);
  SocialUi::SetText(Object("ClubUserNum"),
                    std::to_string(club.player_count) + "/" + std::to_string(ClubController::MaxPlayerCount()));
  InitJoinButton(club.player_count);
}

void ClubItem::InitJoinButton(int playerCount) {
  engine::GameObject* button = Object("JoinButton");
  engine::Ref<ClubItem> self(this);
  // With a limit of 50, a club of 49 gets the active button and one of 50 the grey one. A limit of
  // 0 makes every club full.
  if (playerCount < ClubController::MaxPlayerCount()) {
    SocialUi::SetSprite(button, JOIN_SPRITE);
    SocialUi::OnTap(button, [self] {
      if (ClubItem* item = self.Get()) item->ShowClubInfoView();
    });
    SocialUi::SetEffectColor(Object("JoinLabel"), engine::Color::FromBytes(40, 109, 98, 255));
  } else {
    SocialUi::SetSprite(button, JOIN_SPRITE_N);
    SocialUi::OnTap(button, [] { TeamIsFull(); });
    SocialUi::SetEffectColor(Object("JoinLabel"), engine::Color::FromBytes(90, 90, 90, 255));
  }
}

// Wired apart from InitJoinButton and regardless of the member count, so the card of a full club
// can still be opened.
void ClubItem::OnItemStart() {
  engine::Ref<ClubItem> self(this);
  SocialUi::OnTap(Object("InfoButton"), [self] {
    if (ClubItem* item = self.Get()) item->ShowClubInfoView();
  });
}

void ClubItem::ShowClubInfoView() {
  SoundManager::Instance().PlayButtonClip();
  // False marks the player as not a member, so a card opened from the list offers joining, never
  // leaving.
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ClubInfoView, std::make_shared<ClubInfoModel>(clubModel, false));
}

void ClubItem::TeamIsFull() { SocialUi::ShowToastOnce(ToastConst::CLUB_FULL_DES); }

void ClubItem::JoinClub() {
  SoundManager::Instance().PlayButtonClip();
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_JOIN_CLUB,
                                                              std::vector<std::any>{clubModel});
}
