/*
 * Turns the club asset into a list of models in asset order and sets the member limit that all
 * controllers share.
 */
#include "social/ClubController.h"

#include "social/SocialTextAsset.h"

ClubController::ClubController() {
  const engine::Json asset = SocialTextAsset::LoadObject(CLUB_ASSET);
  // Assigned before the list is checked, so an asset without a usable club_list still changes the
  // limit.
  maxPlayerCount = SocialTextAsset::Read(asset, "max_player_count", 0);
  const auto list = asset.find("club_list");
  if (list == asset.end() || !list->is_array()) return;
  for (const engine::Json& entry : *list) {
    ClubModel club;
    club.club_name = SocialTextAsset::Read<std::string>(entry, "club_name", "");
    club.club_id = SocialTextAsset::Read<std::string>(entry, "club_id", "");
    club.player_count = SocialTextAsset::Read(entry, "player_count", 0);
    club.img_id = SocialTextAsset::Read(entry, "img_id", 0);
    clubModelList.push_back(std::move(club));
  }
}
