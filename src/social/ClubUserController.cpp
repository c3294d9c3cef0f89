/*
 * Reads the club header and the member list from one asset; each part may be absent without
 * affecting the other.
 */
#include "social/ClubUserController.h"

#include "social/SocialTextAsset.h"

ClubUserController::ClubUserController() {
  const engine::Json asset = SocialTextAsset::LoadObject(CLUB_INFO_ASSET);
  if (const auto club = asset.find("club"); club != asset.end()) {
    currentClubModel.club_name = SocialTextAsset::Read<std::string>(*club, "club_name", "");
    currentClubModel.player_count = SocialTextAsset::Read(*club, "player_count", 0);
  }
  const auto members = asset.find("members");
  // A missing or non-array member list leaves the list empty, which the card shows as no rows.
  if (members == asset.end() || !members->is_array()) return;
  for (const engine::Json& entry : *members) {
    ClubUserModel member;
    member.user_id = SocialTextAsset::Read<std::string>(entry, "user_id", "");
    member.user_name = SocialTextAsset::Read<std::string>(entry, "user_name", "");
    member.level = SocialTextAsset::Read(entry, "level", 0);
    // Asset order is kept, and the card takes a member's position in it as the rank.
    clubUserModelList.push_back(std::move(member));
  }
}
