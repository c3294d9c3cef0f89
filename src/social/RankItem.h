#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "online/FacebookHeadManager.h"
#include "online/LeadboardPlayerInfoModel.h"
#include "social/LeaderboardOutputModel.h"
#include "ui/ItemViewBase.h"

// One leaderboard row ("Item/RankItem"): rank or medal, score, name, reward,
// member frame and picture. The player's own row has its own colours. Its
// head picture asks for the player's captain card, its view button opens the
// player's profile. Used by the global board and by the friends' board (no
// reward there).
//
// Objects by name below the row: "_Bg", "_RankLabel", "_MedalPic",
// "_StarBg" with "_Star" and "_StarLabel", "_NameLabel", "_Reward" with
// "_DiamondPic" and "_RewardLabel", "_HeadSprite" (frame) with "_HeadPic"
// (the info control), "_HeadTexture" and "_VipFrame", "_ViewButton";
// "_ParmentalHead", "_ParmentalRank" (moved onto their parents on the event
// boards).
class RankItem : public ItemViewBase {
 public:
  static constexpr const char* MY_RANK_NAME = "myRankItem";
  static constexpr const char* MY_STARBG_NAME = "mystarbg";
  static constexpr const char* RANK_NAME = "rankItem";
  static constexpr const char* STARBG_NAME = "starbg";

  void UpdateRankItem(const LeaderboardOutputModel::LeaderboardUserInfo& row, bool isFriendsRank);
  void UpdateFaceBookHead(const FacebookHeadManager::Picture& texture);
  void OnClickCaptainInfoBtn();
  void OnclickViewButton();

  const std::string& UserId() const { return userId; }
  std::int32_t Rank() const { return rank; }
  const std::optional<OrvoNetwork::LeadboardPlayerInfoModel>& PlayerInfo() const { return leadboardPlayerInfo; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  engine::GameObject* Part(const char* name) const;
  void SetRankItemSprite(bool isOwnRow);

  std::string userId;
  std::int32_t rank = 0;
  std::optional<OrvoNetwork::LeadboardPlayerInfoModel> leadboardPlayerInfo;
};
