/*
 * Writes one member's name, level and rank into a row, with a medal sprite for ranks 1 to 3.
 */
#include "social/ClubUserItem.h"

#include <string>

#include "social/SocialUi.h"

void ClubUserItem::InitUserItem(const ClubUserModel& member, int rank) {
  SocialUi::SetText(SocialUi::FindObject(transform(), "UserName"), member.user_name, true);
  SocialUi::SetText(SocialUi::FindObject(transform(), "UserLevel"), std::to_string(member.level));
  engine::GameObject* rankLabel = SocialUi::FindObject(transform(), "RankLabel");
  engine::GameObject* medal = SocialUi::FindObject(transform(), "UserRank");
  const bool hasMedal = rank >= 1 && rank <= 3;
  // Both are set on every call because rows are recycled: one that showed rank 2 may next show
  // rank 9.
  SocialUi::SetActive(rankLabel, !hasMedal);
  SocialUi::SetActive(medal, hasMedal);
  if (hasMedal) {
    SocialUi::SetSprite(medal, RANK_ICON + std::to_string(rank));
  } else {
    SocialUi::SetText(rankLabel, std::to_string(rank));
  }
}
