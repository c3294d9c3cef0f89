/*
 * Fills the friends' board from the list held by the event manager. InitView first copies the list
 * and finds the player's own row, then UpdateView picks which parts show and builds the rows; it
 * runs at start and again once a login's board query succeeds. The row list calls back into
 * UpdateRankItem to fill its row objects, and Update keeps the pinned own row current.
 */
#include "social/FriendsRankItem.h"

#include <cstdlib>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/WrapList.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "online/FacebookHeadManager.h"
#include "online/FacebookManager.h"
#include "social/EventManager.h"
#include "social/GameEventHelper.h"
#include "social/RankItem.h"
#include "social/RankListRules.h"
#include "social/RankView.h"
#include "social/SocialUi.h"
#include "store/PurchaseDataManager.h"
#include "ui/NotifyConst.h"

namespace {

template <typename T>
T* PartOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

engine::GameObject* FriendsRankItem::Part(const char* name) const { return SocialUi::FindObject(transform(), name); }

void FriendsRankItem::InitView() {
  // The model has to come first: UpdateView decides from fBFriendList and selfRank what to show
  // and build.
  InitLeaderBoardModel();
  UpdateView();
}

std::vector<std::uint32_t>& FriendsRankItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS);
  return notifyList;
}

void FriendsRankItem::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name != NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS) return;
  const auto eventId = GameEventHelper::Instance().PermanentEventId();
  // Without a permanent event id there is no board to ask for, and the panel stays as it is.
  if (!eventId) return;
  // The answer may arrive after the panel is gone, so the callback checks this reference before
  // using it.
  engine::Ref<FriendsRankItem> self(this);
  EventManager::Instance().QueryFBLeaderboard(*eventId, [self] {
    if (FriendsRankItem* panel = self.Get()) panel->InitView();
  });
}

void FriendsRankItem::InitLeaderBoardModel() {
  // When the manager holds no list, an earlier copy in this panel stays in use.
  if (const auto& held = EventManager::Instance().FBFriendList()) fBFriendList = held->friends_list;
  if (!fBFriendList) return;
  const std::string& own = CommonDataManager::Instance().UserID();
  for (const FBFriendOutputModel& row : *fBFriendList) {
    if (row.user_id == own) selfRankModel = row;
  }
  // Without an own row in this or an earlier list, selfRank stays -1, which Update takes as
  // nothing to pin.
  if (selfRankModel) selfRank = selfRankModel->rank;
}

void FriendsRankItem::UpdateView() {
  std::vector<engine::Ref<engine::Sprite>> sprites;
  for (engine::Sprite* sprite : gameObject().GetComponentsInChildren<engine::Sprite>(true)) sprites.emplace_back(sprite);
  ResourcePool::Instance().SetAtlas(sprites);

  const bool loggedIn = FacebookManager::Instance().IsFacebookLoggedIn();
  const bool listed = loggedIn && fBFriendList.has_value();
  SocialUi::SetActive(Part("_EmptyView"), !loggedIn);
  SocialUi::SetActive(Part("_NetWorkError"), loggedIn && !fBFriendList);
  SocialUi::SetActive(Part("_PersonalRank"), listed);
  SocialUi::SetActive(Part("_FriendsScrollView"), listed);
  // Everything below dereferences fBFriendList, so this return must stay ahead of it.
  if (!listed) {
    SocialUi::SetActive(Part("_NoFriendView"), false);
    return;
  }
  InitItems();
  UpdateMyRank();
  SocialUi::SetActive(Part("_NoFriendView"), fBFriendList->size() <= 1);
}

void FriendsRankItem::InitItems() {
  rows_.Bind(Part("_FriendsScrollView"), Part("_FriendsTable"), Part("_PersonalRank"));
  rows_.SetScrollItemsCount(ROW_OBJECTS);
  engine::Ref<FriendsRankItem> self(this);
  // The plan gets the list size, the number of row objects and the own rank; the callback then
  // fills a row object for a given list index.
  rows_.Build(RankListRules::PlanRows(static_cast<int>(fBFriendList->size()), ROW_OBJECTS, selfRank),
              [self](engine::GameObject& row, int index) {
                if (FriendsRankItem* panel = self.Get()) panel->UpdateRankItem(row, index);
              });
  StartRoutine(rows_.AfterFirstFrame());
}

// With 5 friends, indexes 0 to 4 are filled, index 5 is made transparent and higher ones are left
// untouched.
void FriendsRankItem::UpdateRankItem(engine::GameObject& row, int index) {
  if (!fBFriendList) return;
  const int length = static_cast<int>(fBFriendList->size());
  if (index < length) {
    // Row objects are reused, so one that was made transparent as the row past the end must be
    // made visible again.
    RankListRules::SetRowAlpha(row, 1.0f);
    if (auto* item = row.GetComponent<RankItem>()) {
      item->UpdateRankItem(LeaderboardOutputModel::LeaderboardUserInfo::Of((*fBFriendList)[static_cast<std::size_t>(index)]),
                           true);
    }
    row.SetName(std::to_string(index));
  } else if (index == length) {
    RankListRules::SetRowAlpha(row, 0.0f);
  }
}

void FriendsRankItem::UpdateMyRank() {
  // A player missing from the list has no rank or score to show, so the pinned row's contents stay
  // unchanged.
  if (!selfRankModel) return;
  SocialUi::SetText(Part("_PersonalMoneyNumLabel"),
                    RankListRules::ScoreText(selfRankModel->score_number_part, selfRankModel->score_unit_part));
  SocialUi::SetActive(Part("_VipIcon"), PurchaseDataManager::Instance().IsVip());
  SocialUi::SetText(Part("_PersonalRankLabel"), std::to_string(selfRank));
  // The first three ranks use the sprite and the rest the number: rank 3 shows the sprite, rank 4
  // the label. The two conditions must stay exact opposites.
  SocialUi::SetActive(Part("_PersonalRankLabel"), selfRank >= 4);
  SocialUi::SetActive(Part("_PersonalRankSprite"), selfRank < 4);
  // The head texture is switched on only when a picture is at hand; otherwise it keeps its present
  // state.
  if (auto picture = FacebookHeadManager::Instance().GetFBHead(CommonDataManager::Instance().UserID())) {
    engine::GameObject* head = Part("_FBHeadTexture");
    if (auto* texture = PartOf<engine::TextureWidget>(head)) {
      texture->SetTexture(picture);
      head->SetActive(true);
    }
  }
}

void FriendsRankItem::Update() {
  // A selfRank of -1 means no own row was found, so there is nothing to pin.
  if (fBFriendList && selfRank >= 0) rows_.UpdatePinned(selfRank);
}
