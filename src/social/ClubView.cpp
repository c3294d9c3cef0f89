/*
 * Runs the club window as two pages, the club list and the joined club's page, and switches
 * between them on notifications. InitWindow reads the clubs and builds the list; a join
 * notification stores the club before the page is swapped, since the second page is filled from
 * that stored model. WindowUpdate finishes a table layout that could not be done at once and fits
 * the list to the height of the clip.
 */
#include "social/ClubView.h"

#include <string>

#include "engine/resource/Instantiate.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "social/ClubInfoModel.h"
#include "social/ClubItem.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/Notification.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

void ClubView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  clubController = std::make_shared<ClubController>();
  if (engine::GameObject* bg = GetObject("BGTexture")) {
    if (auto* texture = bg->GetComponent<engine::TextureWidget>()) ResourcePool::Instance().SetBgTexture(*texture);
  }
  if (engine::GameObject* infoBg = GetObject("ClubInfoBg")) {
    if (auto* sprite = infoBg->GetComponent<engine::Sprite>()) ResourcePool::Instance().SetAtlas(*sprite);
  }
  InitClubListView();
}

void ClubView::InitClubListView() {
  engine::GameObject* tableObject = GetObject("ClubTable");
  // QuitClub calls this again on a list that is already built; existing rows stop it from adding
  // them twice.
  if (tableObject == nullptr || tableObject->transform().ChildCount() > 0) return;
  const auto row = ResourcePool::Instance().LoadPrefab(CLUB_ITEM_PREFAB);
  engine::Ref<ClubView> self(this);
  // Wired before the prefab check, so the window can be closed even when no row can be made.
  SocialUi::OnTap(GetObject("CloseBtn"), [self] {
    if (ClubView* view = self.Get()) view->CloseView();
  });
  if (row == nullptr) return;
  for (const ClubModel& club : clubController->ClubModelList()) {
    engine::GameObject* made = engine::Instantiate(row, tableObject);
    if (auto* item = made != nullptr ? made->GetComponent<ClubItem>() : nullptr) item->InitClubItem(club);
  }
  // False means the table could not be laid out yet, and WindowUpdate repeats the call until it
  // succeeds.
  tableLaidOut = SocialUi::Reposition(tableObject->GetComponent<engine::Table>());
}

void ClubView::WindowUpdate() {
  engine::GameObject* tableObject = GetObject("ClubTable");
  engine::GameObject* scrollObject = GetObject("ClubScroll");
  auto* panel = scrollObject != nullptr ? scrollObject->GetComponent<engine::Panel>() : nullptr;
  if (tableObject == nullptr || panel == nullptr) return;
  if (!tableLaidOut) tableLaidOut = SocialUi::Reposition(tableObject->GetComponent<engine::Table>());
  // A screen taller or shorter than the layout's changes the clip; the list
  // is centred on the difference once (after the move the test no longer
  // matches).
  const int tableY = static_cast<int>(tableObject->transform().LocalPosition().y);
  const float clipHeight = panel->FinalClipRegion().Height();
  // A clip 1655 high is 200 over the layout's 1455, so the list moves up by half of that, from 446
  // to 546. The target comes from the constants and not from the current position, so repeating
  // the step cannot make the list drift.
  if (tableY == UI_TABLE_LOACAL_POS_Y && static_cast<int>(clipHeight) != UI_SCROLL_VIEW_SIXE_Y) {
    tableObject->transform().SetLocalPosition(
        {0.0f, UI_TABLE_LOACAL_POS_Y + (clipHeight - UI_SCROLL_VIEW_SIXE_Y) * 0.5f});
  }
}

std::vector<std::uint32_t>& ClubView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_JOIN_CLUB);
  notifyList.push_back(NotifyConst::CMD_QUIT_CLUB);
  return notifyList;
}

void ClubView::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_JOIN_CLUB) {
    // Stored before JoinClub runs, because InitBoxListView returns early when no club is set.
    myClubModel = notification.Param<ClubModel>(0);
    JoinClub();
  } else if (notification.name == NotifyConst::CMD_QUIT_CLUB) {
    QuitClub();
  }
}

void ClubView::JoinClub() {
  SocialUi::SetActive(GetObject("BoxListView"), true);
  SocialUi::SetActive(GetObject("ClubListView"), false);
  InitBoxListView();
}

// Hides the club's page and shows the list again; InitClubListView then only builds rows if the
// table has none.
void ClubView::QuitClub() {
  SocialUi::SetActive(GetObject("BoxListView"), false);
  SocialUi::SetActive(GetObject("ClubListView"), true);
  InitClubListView();
}

void ClubView::InitBoxListView() {
  if (!myClubModel) return;
  SocialUi::SetSprite(GetObject("MyClubSpr"), "Icons/" + std::to_string(myClubModel->img_id));
  SocialUi::SetText(GetObject("MyClubName"), myClubModel->club_name, true);
  engine::Ref<ClubView> self(this);
  SocialUi::OnTap(GetObject("MyClubInfoButton"), [self] {
    if (ClubView* view = self.Get()) view->ShowClubInfoView();
  });
}

void ClubView::ShowClubInfoView() {
  if (!myClubModel) return;
  // Passes a copy of the joined club with the flag true, so this card shows the leave button,
  // unlike one opened from a list row.
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ClubInfoView, std::make_shared<ClubInfoModel>(*myClubModel, true));
}

void ClubView::CloseView() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_ClubView);
}
