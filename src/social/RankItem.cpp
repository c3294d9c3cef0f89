/*
 * Fills one leaderboard row and answers its taps. UpdateRankItem stores the user id and rank, and
 * the rest leans on them: the taps send the id out, and HandleNoti compares it with the id in an
 * incoming picture or player info to tell whether the message belongs to this row. Because a row
 * object can be refilled for another player, the stored id has to be that of the player on show
 * when an answer arrives.
 */
#include "social/RankItem.h"

#include <memory>

#include "engine/ui/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/ConvertUtil.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "social/CaptainInfoViewModel.h"
#include "social/EventManager.h"
#include "social/RankListRules.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/LoadingModel.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

namespace {

using engine::Color;
using Varkel::WindowID;

const Color kOwnStarOutline = Color::FromBytes(0, 86, 8, 255);
const Color kOtherStarOutline = Color::FromBytes(118, 61, 9, 255);
const Color kOwnText = Color::FromBytes(13, 139, 120, 255);
const Color kOtherText = Color::FromBytes(151, 84, 22, 255);

// A null picture clears the texture and hides the object, so the last player's face does not stay
// behind. An object without a texture widget is left untouched.
void ShowPicture(engine::GameObject* object, const FacebookHeadManager::Picture& picture) {
  auto* widget = object != nullptr ? object->GetComponent<engine::TextureWidget>() : nullptr;
  if (widget == nullptr) return;
  widget->SetTexture(picture);
  object->SetActive(picture != nullptr);
}

}  // namespace

engine::GameObject* RankItem::Part(const char* name) const { return SocialUi::FindObject(transform(), name); }

void RankItem::OnItemStart() {
  if (LevelManager::Instance().IsEventScene()) {
    for (const char* name : {"_ParmentalHead", "_ParmentalRank"}) {
      if (engine::GameObject* object = Part(name)) object->transform().SetLocalPosition({0.0f, 0.0f});
    }
  }
  for (const char* name : {"_Star", "_HeadSprite"}) {
    engine::GameObject* object = Part(name);
    if (auto* sprite = object != nullptr ? object->GetComponent<engine::Sprite>() : nullptr) {
      ResourcePool::Instance().SetAtlas(*sprite);
    }
  }
  engine::Ref<RankItem> self(this);
  SocialUi::OnTap(Part("_HeadPic"), [self] {
    if (RankItem* item = self.Get()) item->OnClickCaptainInfoBtn();
  });
  SocialUi::OnTap(Part("_ViewButton"), [self] {
    if (RankItem* item = self.Get()) item->OnclickViewButton();
  });
}

std::vector<std::uint32_t>& RankItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_FACEBOOK_HEAD_SHOW);
  notifyList.push_back(NotifyConst::CMD_GET_LEADBOARD_PLAYER_INFO);
  return notifyList;
}

void RankItem::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_FACEBOOK_HEAD_SHOW) {
    // The message carries the user id first and the picture second; with fewer than two values
    // there is nothing to match or show.
    if (notification.param.size() < 2) return;
    const auto* id = std::any_cast<std::string>(&notification.param[0]);
    const auto* picture = std::any_cast<FacebookHeadManager::Picture>(&notification.param[1]);
    // A picture for another player is skipped here. That also covers a late one: if the row was
    // refilled from player A to player B meanwhile, A's picture no longer matches.
    if (id != nullptr && picture != nullptr && *id == userId) UpdateFaceBookHead(*picture);
  } else if (notification.name == NotifyConst::CMD_GET_LEADBOARD_PLAYER_INFO) {
    // The answer's info, or none when it held no player.
    const auto* held = notification.param.empty()
                           ? nullptr
                           : std::any_cast<std::shared_ptr<OrvoNetwork::LeadboardPlayerInfoModel>>(&notification.param.front());
    const OrvoNetwork::LeadboardPlayerInfoModel* info = held != nullptr ? held->get() : nullptr;
    if (info == nullptr) {
      // An answer without a player also drops the info kept from an earlier one, so PlayerInfo()
      // does not go on returning it.
      leadboardPlayerInfo.reset();
      return;
    }
    // The info is kept before the id is compared, so PlayerInfo() can hold a player other than the
    // one in this row. The match below decides just whether the card opens.
    leadboardPlayerInfo = *info;
    // The window check keeps a further answer from opening the card again while it is on show. The
    // rank passed along is the row's own, not one from the answer.
    if (info->UserId == userId && !GameUIUtils::IsShowWindow(WindowID::WindowID_CaptainInfoView)) {
      GameUIUtils::OnShowWindow(WindowID::WindowID_CaptainInfoView, std::make_shared<CaptainInfoViewModel>(*info, rank));
    }
  }
}

void RankItem::UpdateRankItem(const LeaderboardOutputModel::LeaderboardUserInfo& row, bool isFriendsRank) {
  userId = row.UserID;
  rank = row.Rank;
  // An empty id counts as nobody. Without the first test, a row without an id would be taken for
  // the player's own while the player's id is empty too.
  const bool isOwnRow = !userId.empty() && userId == CommonDataManager::Instance().UserID();

  SocialUi::SetText(Part("_RankLabel"), std::to_string(rank));
  SocialUi::SetText(Part("_StarLabel"), RankListRules::ScoreText(row.ScoreNumber, row.ScoreUnit));
  // Names come from other players: shown as plain text.
  SocialUi::SetText(Part("_NameLabel"), row.UserName.empty() ? ConvertUtil::UserId2CaptainId(row.UserID) : row.UserName,
                    true);

  // Medal and number replace each other: rank 3 shows the medal, rank 4 the number. The lower
  // bound sends rank 0 to the number as well, so no sprite called medal_0 is asked for.
  const bool medal = rank >= 1 && rank <= RankListRules::UNIQUE_RANK_RANGE;
  SocialUi::SetActive(Part("_MedalPic"), medal);
  SocialUi::SetActive(Part("_RankLabel"), !medal);
  if (medal) SocialUi::SetSprite(Part("_MedalPic"), RankListRules::MedalSprite(rank));
  SocialUi::SetSprite(Part("_DiamondPic"), RankListRules::DiamondSprite(rank));

  // The slot is emptied first, then filled if a picture is already held for this user. Otherwise
  // it stays hidden until CMD_FACEBOOK_HEAD_SHOW brings one with a matching id.
  ShowPicture(Part("_HeadTexture"), nullptr);
  if (auto picture = FacebookHeadManager::Instance().GetFBHead(userId)) ShowPicture(Part("_HeadTexture"), picture);

  const auto event = EventManager::Instance().GetCurrentEventModel(RankListRules::SceneRankType());
  const auto* rewards = event ? event->RewardsOfRank(rank) : nullptr;
  // The order of the tests matters: the null test guards the call to empty(), and the non-empty
  // test guards front() below.
  const bool showReward = rewards != nullptr && !rewards->empty() && !isFriendsRank;
  SocialUi::SetActive(Part("_Reward"), showReward);
  if (showReward) {
    // The first reward alone is looked at; a diamond reward with detail "50" reads "x50".
    if (rewards->front().RewardType == "diamond") {
      SocialUi::SetText(Part("_RewardLabel"), "x" + rewards->front().RewardDetail);
    }
    if (isOwnRow) SocialUi::SetEffectColor(Part("_RewardLabel"), kOwnText);
  }
  SocialUi::SetActive(Part("_VipFrame"), row.VipLevel > 0);
  SetRankItemSprite(isOwnRow);
}

// Both cases set a value for these five parts, so their own-row look is undone when the row object
// passes from the player to someone else.
void RankItem::SetRankItemSprite(bool isOwnRow) {
  SocialUi::SetSprite(Part("_Bg"), isOwnRow ? MY_RANK_NAME : RANK_NAME);
  SocialUi::SetSprite(Part("_StarBg"), isOwnRow ? MY_STARBG_NAME : STARBG_NAME);
  SocialUi::SetEffectColor(Part("_StarLabel"), isOwnRow ? kOwnStarOutline : kOtherStarOutline);
  SocialUi::SetColor(Part("_NameLabel"), isOwnRow ? kOwnText : kOtherText);
  SocialUi::SetColor(Part("_RankLabel"), isOwnRow ? kOwnText : kOtherText);
}

void RankItem::UpdateFaceBookHead(const FacebookHeadManager::Picture& texture) {
  ShowPicture(Part("_HeadTexture"), texture);
}

void RankItem::OnClickCaptainInfoBtn() {
  if (!GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView)) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_LoadingView,
                              std::make_shared<LoadingModel>(LoadingType::CommonNetworkRequest));
  }
  // The card is not opened here. The answer comes back as CMD_GET_LEADBOARD_PLAYER_INFO, and
  // HandleNoti opens the card if the row still holds the same user.
  EventManager::Instance().GetLeadboardPlayerInfoModel(RankListRules::SceneRankType(), userId);
}

void RankItem::OnclickViewButton() {
  SoundManager::Instance().PlayButtonClip();
  // The user id travels by notification and not as window data, so the window is opened first to
  // be there when the message is sent.
  GameUIUtils::OnShowWindow(WindowID::WindowID_UserProfileView);
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_USER_PROFILE_SHOW,
                                                              std::vector<std::any>{userId});
}
