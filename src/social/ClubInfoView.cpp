/*
 * Fills the club card from its context model and builds the member list below it. InitWindow loads
 * the members first, then InitCard sets the header and the button, and InitTable makes up to seven
 * rows and hands them to InitWrap, which chooses between a plain table and a recycling wrap list.
 * Either layout can fail at first; tableLaidOut then stays false and WindowUpdate tries again.
 * Joining is only posted as a notification here, for the club window to act on.
 */
#include "social/ClubInfoView.h"

#include <algorithm>
#include <any>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/resource/Instantiate.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Table.h"
#include "engine/ui/WidgetBounds.h"
#include "engine/ui/WrapList.h"
#include "foundation/resource/ResourcePool.h"
#include "social/ClubController.h"
#include "social/ClubItem.h"
#include "social/ClubUserItem.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/ToastConst.h"

void ClubInfoView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  // The cast gives null both for a missing context and for one of another type, so the check below
  // covers the two cases.
  infoModel = std::dynamic_pointer_cast<ClubInfoModel>(contextData);
  if (!infoModel) throw std::invalid_argument("the club card needs a ClubInfoModel");
  clubUserController = std::make_shared<ClubUserController>();
  clubUserModelList = clubUserController->ClubUserModelList();
  // Handlers hold a Ref instead of a raw this and ask it for the view at tap time, so a tap after
  // the view has gone does nothing.
  engine::Ref<ClubInfoView> self(this);
  SocialUi::OnTap(GetObject("CloseBtn"), [self] {
    if (ClubInfoView* view = self.Get()) view->CloseView();
  });
  if (engine::GameObject* bg = GetObject("ClubInfoBg")) {
    if (auto* sprite = bg->GetComponent<engine::Sprite>()) ResourcePool::Instance().SetAtlas(*sprite);
  }
  InitCard();
  InitTable();
}

void ClubInfoView::InitCard() {
  const ClubModel& club = infoModel->ClubModel;
  SocialUi::SetSprite(GetObject("ClubIcon"), "Icons/" + std::to_string(club.img_id));
  SocialUi::SetText(GetObject("ClubName"), club.club_name, true);
  // The limit is the static value left by the last ClubController constructed. This window
  // constructs none, so it shows the number the club list was built with.
  SocialUi::SetText(GetObject("ClubUserNum"),
                    std::to_string(club.player_count) + "/" + std::to_string(ClubController::MaxPlayerCount()));
  engine::GameObject* button = GetObject("JoinButton");
  engine::GameObject* joinLabel = GetObject("JoinLabel");
  engine::GameObject* leaveLabel = GetObject("LeaveLabel");
  engine::Ref<ClubInfoView> self(this);
  SocialUi::SetActive(joinLabel, !infoModel->Joined);
  SocialUi::SetActive(leaveLabel, infoModel->Joined);
  // Membership is tested before the limit, so a member of a full club still gets the leave button
  // and not the full-club toast.
  if (infoModel->Joined) {
    SocialUi::SetSprite(button, "Club/leave_btn");
    SocialUi::OnTap(button, [self] {
      if (ClubInfoView* view = self.Get()) view->LeaveTeam();
    });
  } else if (club.player_count >= ClubController::MaxPlayerCount()) {
    SocialUi::OnTap(button, [] { TeamIsFull(); });
    SocialUi::SetEffectColor(joinLabel, engine::Color::FromBytes(89, 89, 89, 255));
    SocialUi::SetSprite(button, ClubItem::JOIN_SPRITE_N);
  } else {
    SocialUi::SetEffectColor(joinLabel, engine::Color::FromBytes(36, 112, 104, 255));
    SocialUi::SetSprite(button, ClubItem::JOIN_SPRITE);
    SocialUi::OnTap(button, [self] {
      if (ClubInfoView* view = self.Get()) view->JoinTeam();
    });
  }
}

void ClubInfoView::InitTable() {
  engine::GameObject* table = GetObject("UserTable");
  const auto row = ResourcePool::Instance().LoadPrefab(CLUB_USER_ITEM_PREFAB);
  // InitWrap uses the table object without a null check and relies on this return.
  if (table == nullptr || row == nullptr) return;
  const int count = static_cast<int>(clubUserModelList.size());
  // i is the rank shown, counted from 1, and the member sits at i - 1. With 10 members, rows for
  // ranks 1 to 7 are made and the wrap list supplies the rest; with 4, all are made here.
  for (int i = 1; i <= std::min(ITEMS_COUNT, count); ++i) {
    engine::GameObject* made = engine::Instantiate(row, table);
    if (auto* item = made != nullptr ? made->GetComponent<ClubUserItem>() : nullptr) {
      item->InitUserItem(clubUserModelList[static_cast<std::size_t>(i - 1)], i);
    }
  }
  InitWrap(count > ITEMS_COUNT);
}

// Seven members or fewer use the table and switch the wrap list off; from eight on the roles are
// reversed. Only one of the two may position the rows.
void ClubInfoView::InitWrap(bool wrap) {
  engine::GameObject* tableObject = GetObject("UserTable");
  auto* table = tableObject->GetComponent<engine::Table>();
  auto* wrapList = tableObject->GetComponent<engine::WrapList>();
  if (wrapList == nullptr) return;
  if (!wrap) {
    tableLaidOut = SocialUi::Reposition(table);
    wrapList->SetRange(0, 0);
    wrapList->onInitializeItem.Clear();
    wrapList->SetEnabled(false);
    return;
  }
  // The rows are the wrap list's: the table would fight it for their places.
  if (table != nullptr) table->SetEnabled(false);
  // Tells WindowUpdate which of the two layouts to retry.
  wrapped = true;
  tableLaidOut = PlaceWrappedRows();
  // The seven recycled rows fill the clip exactly: a scroll view that does
  // not drag a list that fits would never reach the eighth member.
  if (auto* scroll = tableObject->GetComponentInParent<engine::ScrollView>()) scroll->SetDisableDragIfFits(false);
  // Indices run downwards from 0: 10 members give the range -9 to 0, and OnUpdateItem turns them
  // back into list positions.
  wrapList->SetRange(1 - static_cast<int>(clubUserModelList.size()), 0);
  engine::Ref<ClubInfoView> self(this);
  (void)wrapList->onInitializeItem.Assign([self](engine::GameObject& row, int index, int realIndex) {
    if (ClubInfoView* view = self.Get()) view->OnUpdateItem(row, index, realIndex);
  });
  wrapList->SortBasedOnScrollMovement();
  wrapList->SetEnabled(true);
}

// Repeats the layout on each update until it succeeds once. A missing table counts as done, which
// ends the retries.
void ClubInfoView::WindowUpdate() {
  if (tableLaidOut) return;
  if (wrapped) {
    tableLaidOut = PlaceWrappedRows();
    return;
  }
  engine::GameObject* tableObject = GetObject("UserTable");
  tableLaidOut = tableObject == nullptr || SocialUi::Reposition(tableObject->GetComponent<engine::Table>());
}

bool ClubInfoView::PlaceWrappedRows() {
  engine::GameObject* tableObject = GetObject("UserTable");
  if (tableObject == nullptr || tableObject->transform().ChildCount() == 0) return true;
  // Bounds go through world space: not while the opening animation holds the window at scale 0.
  if (!SocialUi::HasUsableScale(tableObject->transform())) return false;
  // The wrap list stands its rows' origins on its own, one under the other;
  // the table stands the first row's top-left corner there, inside its
  // padding. The list moves by that difference, so the recycled rows stand
  // where the table's would, inside the clip rather than half outside it.
  const engine::GameObject& first = tableObject->transform().GetChild(0)->gameObject();
  const auto bounds = engine::WidgetBounds::Of(first, first.transform());
  // Without measurable bounds there is no offset to work out, so the list stays where it is and no
  // retry is asked for.
  if (!bounds) return true;
  const auto* table = tableObject->GetComponent<engine::Table>();
  const engine::Vec2 padding = table != nullptr ? table->Padding() : engine::Vec2{0.0f, 0.0f};
  const engine::Vec2 at = tableObject->transform().LocalPosition();
  // With the list at (0, 0), padding (4, 6) and a first row whose left edge is at -100 and top at
  // 40, the list moves to (104, -46), putting that corner at (4, -6). The offset is added to the
  // current position, so a second successful run would shift the list again; tableLaidOut prevents
  // that.
  tableObject->transform().SetLocalPosition({at.x + padding.x - bounds->xMin, at.y - padding.y - bounds->yMax});
  return true;
}

void ClubInfoView::OnUpdateItem(engine::GameObject& row, int /*index*/, int realIndex) {
  // Index -7 is list position 7, the eighth member, shown with rank 8. A position past the end
  // leaves the row as it was.
  const int k = std::abs(realIndex);
  if (k >= static_cast<int>(clubUserModelList.size())) return;
  row.SetName(std::to_string(k));
  if (auto* item = row.GetComponent<ClubUserItem>()) item->InitUserItem(clubUserModelList[static_cast<std::size_t>(k)], k + 1);
}

void ClubInfoView::JoinTeam() {
  SoundManager::Instance().PlayButtonClip();
  // Carries the whole club as parameter 0, typed ClubModel, which is how ClubView reads it back.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_JOIN_CLUB,
                                                              std::vector<std::any>{infoModel->ClubModel});
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_ClubInfoView);
}

// Opens the leave window on top and posts nothing itself; this card is not closed here.
void ClubInfoView::LeaveTeam() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_LeaveClubView);
}

void ClubInfoView::TeamIsFull() { SocialUi::ShowToastOnce(ToastConst::CLUB_FULL_DES); }

void ClubInfoView::CloseView() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_ClubInfoView);
}
