/*
 * Fills the profile window for one user id, which arrives by notification after the window has
 * opened in its loading state. For the player's own id the values come straight from the local
 * save data; for another id RequestNetworkData draws the cached record and asks EventManager for a
 * fresh one, which comes back as CMD_PLAYER_DATA_UPDATE. Both paths end in UpdateAirport, which
 * rebuilds the small airport. viewUserID ties the pieces together: pictures and records for a
 * different id are dropped. playerData holds the last record accepted for display and stays unused
 * on the local path.
 */
#include "social/UserProfileView.h"

#include <any>
#include <exception>
#include <vector>

#include "board/AirportInfoListModel.h"
#include "board/CalculateMoneyUtil.h"
#include "board/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonText.h"
#include "engine/resource/Instantiate.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Widget.h"
#include "foundation/ConvertUtil.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/FacebookHeadManager.h"
#include "social/EventManager.h"
#include "social/SocialUi.h"
#include "store/PurchaseDataManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

namespace {

using Varkel::WindowID;

// A cell of the mini airport is only a picture: the board's own cell
// template also carries the board's cell behaviour, which must not act here.
void KeepOnlyTheLook(engine::GameObject& cell) {
  // Whatever passes the cast to Widget stays, since it draws the cell; the rest is collected here
  // and destroyed afterwards.
  std::vector<engine::Component*> behaviour;
  for (engine::Component* component : cell.GetComponents<engine::Component>()) {
    if (dynamic_cast<engine::Widget*>(component) == nullptr) behaviour.push_back(component);
  }
  // Gone at the end of this frame, before they would start.
  for (engine::Component* component : behaviour) engine::Destroy(*component);
}

}  // namespace

std::optional<std::string> UserProfileView::OtherPlayersName(const OrvoNetwork::PlayerNetworkData& record) {
  if (!record.player_info.name.empty()) return record.player_info.name;
  std::string captain = ConvertUtil::UserId2CaptainId(record.user_id);
  if (!captain.empty()) return captain;
  return std::nullopt;
}

// No data is requested here because the user id is not known yet. The default picture and the
// loading view stay up until the notifications bring something to show.
void UserProfileView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  SocialUi::ShowPopUpBackground(GetObject(MASK));
  SocialUi::SetActive(GetObject("_Avator"), false);
  SocialUi::SetActive(GetObject("_DefalutAvator"), true);
  engine::Ref<UserProfileView> self(this);
  SocialUi::OnTap(GetObject("_CloseBtn"), [self] {
    if (UserProfileView* view = self.Get()) view->CloseWindow();
  });
  ShowLoadingView(true);
}

// Exactly one of the two views is meant to be visible, so both are switched together from one
// flag.
void UserProfileView::ShowLoadingView(bool show) {
  SocialUi::SetActive(GetObject("_LoadingView"), show);
  SocialUi::SetActive(GetObject("_ContentView"), !show);
}

void UserProfileView::CloseWindow() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(WindowID::WindowID_UserProfileView);
}

std::vector<std::uint32_t>& UserProfileView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_USER_PROFILE_SHOW);
  notifyList.push_back(NotifyConst::CMD_FACEBOOK_HEAD_SHOW);
  notifyList.push_back(NotifyConst::CMD_PLAYER_DATA_UPDATE);
  return notifyList;
}

void UserProfileView::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_USER_PROFILE_SHOW: {
      // The pointer form of any_cast gives null for a parameter of another type instead of
      // throwing, so an unexpected message is simply ignored.
      const auto* id = notification.param.empty() ? nullptr : std::any_cast<std::string>(&notification.param.front());
      if (id == nullptr || id->empty()) return;
      // The id is stored before anything is requested, because the two cases below compare each
      // answer with it.
      viewUserID = *id;
      if (viewUserID == CommonDataManager::Instance().UserID()) {
        LoadLocalUserData();
      } else {
        RequestNetworkData(viewUserID);
      }
      // A picture already at hand is shown now; one that arrives later comes in through
      // CMD_FACEBOOK_HEAD_SHOW.
      if (auto picture = FacebookHeadManager::Instance().GetFBHead(viewUserID)) ShowPicture(picture);
      break;
    }
    case NotifyConst::CMD_FACEBOOK_HEAD_SHOW: {
      if (notification.param.size() < 2) return;
      const auto* id = std::any_cast<std::string>(&notification.param[0]);
      const auto* picture = std::any_cast<FacebookHeadManager::Picture>(&notification.param[1]);
      // The message may concern another player or carry a null picture; neither may replace the
      // picture on show.
      if (id != nullptr && picture != nullptr && *picture != nullptr && *id == viewUserID) ShowPicture(*picture);
      break;
    }
    case NotifyConst::CMD_PLAYER_DATA_UPDATE: {
      if (notification.param.size() < 2) return;
      const auto* id = std::any_cast<std::string>(&notification.param[0]);
      const auto* record = std::any_cast<OrvoNetwork::PlayerNetworkData>(&notification.param[1]);
      if (id == nullptr || record == nullptr || *id != viewUserID) return;
      // Only a record as new as the shown one or newer replaces it.
      if (playerData && record->lastupdate_time < playerData->lastupdate_time) return;
      // A record with the same time also gets here, so a download as old as the cached copy is
      // drawn again.
      playerData = *record;
      ShowProfileView(playerData);
      break;
    }
    default:
      break;
  }
}

// The default picture is hidden only once the real one is in place; without the "_Avator" texture
// the default stays visible.
void UserProfileView::ShowPicture(const FacebookHeadManager::Picture& picture) {
  engine::GameObject* avatar = GetObject("_Avator");
  if (auto* texture = avatar != nullptr ? avatar->GetComponent<engine::TextureWidget>() : nullptr) {
    texture->SetTexture(picture);
    avatar->SetActive(true);
    SocialUi::SetActive(GetObject("_DefalutAvator"), false);
  }
}

// Needs no download, so the loading view goes away at once. The values are read when the
// notification arrives and do not follow later changes on the board.
void UserProfileView::LoadLocalUserData() {
  ShowLoadingView(false);
  const NativeDataManager& native = NativeDataManager::Instance();
  SocialUi::SetText(GetObject("_Level"), std::to_string(native.UserLevel()));
  SocialUi::SetText(GetObject("_Star"), std::to_string(native.UserOwnedStar()));
  SocialUi::SetText(GetObject("_TotalMergeCount"), std::to_string(native.MaxMergeTime()));
  SocialUi::SetText(GetObject("_ProfitPerSec"), CalculateMoneyUtil::GetTotalProfitPerSec().ToString());
  SocialUi::SetActive(GetObject("_VipIcon"), PurchaseDataManager::Instance().IsVip());
  // The player's own name is shown with markup off too, as it is free text.
  SocialUi::SetText(GetObject("_UserName"), CommonDataManager::Instance().UserName(), true);
  std::vector<PlayerOwnPlane> planes;
  // Without a board's data manager the list stays empty, and the airport is drawn with cells but
  // no planes.
  if (::UserDataManager* users = InstanceManager::Instance().UserDataManager()) {
    for (const auto& [position, plane] : users->UserOwnedPlaneDic()) {
      // Positions with a null plane are skipped; the others are copied, so the drawing works on
      // its own list.
      if (plane) planes.emplace_back(*plane);
    }
  }
  UpdateAirport(planes);
}

// The cached record bridges the wait for the network. The request goes out whether the cache was
// empty, unreadable or good, and the loading view stays up if nothing could be drawn before.
void UserProfileView::RequestNetworkData(const std::string& userId) {
  const std::string cached = NativeDataManager::Instance().GetUserProfile(userId);
  if (!cached.empty()) {
    try {
      // If parsing throws, the assignment never happens and playerData keeps its former value.
      playerData = OrvoNetwork::PlayerNetworkData::FromJson(engine::JsonText::Parse(cached));
      ShowProfileView(playerData);
    } catch (const std::exception& error) {
      engine::Log::Warning(std::string("A cached profile does not read: ") + error.what());
    }
  }
  EventManager::Instance().GetUserData(userId);
}

// Takes the record as an optional so that having none is a valid state: the window then returns to
// the loading view.
void UserProfileView::ShowProfileView(const std::optional<OrvoNetwork::PlayerNetworkData>& record) {
  if (!record) {
    ShowLoadingView(true);
    return;
  }
  ShowLoadingView(false);
  SocialUi::SetText(GetObject("_Level"), std::to_string(record->player_info.level));
  SocialUi::SetText(GetObject("_Star"), std::to_string(record->player_record.star_count));
  SocialUi::SetText(GetObject("_TotalMergeCount"), std::to_string(record->career.merge_count));
  // Unlike the numbers above, the income comes from the record as ready-made text, so it is shown
  // with markup off.
  SocialUi::SetText(GetObject("_ProfitPerSec"), record->career.profit_per_sec, true);
  SocialUi::SetActive(GetObject("_VipIcon"), record->player_info.isVip);
  // Another player's name comes from the backend: plain text.
  if (auto name = OtherPlayersName(*record)) SocialUi::SetText(GetObject("_UserName"), *name, true);
  UpdateAirport(record->player_record.owned_planes);
}

// Rebuilds the airport from nothing on every call, because a cached record and its download can
// both be drawn in the same window. The layout asset gives the places, and the planes are matched
// to them by index.
void UserProfileView::UpdateAirport(const std::vector<PlayerOwnPlane>& planes) {
  engine::GameObject* airport = GetObject("_Airport");
  if (airport == nullptr) return;
  // The children are gathered first, since destroying one at once shortens the child list that the
  // index runs over. Deferred destruction would leave the old cells beside the new ones for the
  // rest of the frame.
  std::vector<engine::GameObject*> old;
  for (std::size_t i = 0; i < airport->transform().ChildCount(); ++i) old.push_back(&airport->transform().GetChild(i)->gameObject());
  for (engine::GameObject* child : old) engine::DestroyImmediate(*child);

  const auto text = engine::Resources::LoadText(AIRPORT_LAYOUT);
  std::string error;
  const auto layout = text ? AirportInfoListModel::FromJson(engine::JsonText::Parse(*text), &error) : std::nullopt;
  const auto cell = ResourcePool::Instance().LoadPrefab(CELL_PREFAB);
  const auto planeItem = ResourcePool::Instance().LoadPrefab(PLANE_PREFAB);
  // The old cells are already gone here, so a failure leaves the airport empty while the texts of
  // the profile still show.
  if (!layout || cell == nullptr || planeItem == nullptr) {
    engine::Log::Warning("The profile's airport cannot be built: " + (layout ? std::string("templates missing") : error));
    return;
  }
  // The index is what links a place to a plane: OwnedPlanePos 3 belongs to the fourth entry of the
  // list. A plane whose position lies outside the list matches no entry and is not drawn.
  for (std::size_t i = 0; i < layout->airportInfoList.size(); ++i) {
    const auto& place = layout->airportInfoList[i];
    const engine::Vec2 at{static_cast<float>(place.PositonX), static_cast<float>(place.PositonY)};
    // A cell is made for every place, with or without a plane, and the plane below is set at the
    // same position.
    if (engine::GameObject* made = engine::Instantiate(cell, airport)) {
      KeepOnlyTheLook(*made);
      made->transform().SetLocalPosition(at);
    }
    for (const PlayerOwnPlane& plane : planes) {
      if (plane.OwnedPlanePos != static_cast<std::int32_t>(i)) continue;
      if (engine::GameObject* made = engine::Instantiate(planeItem, airport)) {
        made->transform().SetLocalPosition(at);
        if (auto* sprite = made->GetComponentInChildren<engine::Sprite>(true)) {
          // The level selects the picture: level 7 shows the sprite "plane7".
          sprite->SetSpriteName("plane" + std::to_string(plane.OwnedPlaneLevel));
        }
      }
      // A place takes one plane at most; if two carry the same position, the first in the list is
      // used.
      break;
    }
  }
}
