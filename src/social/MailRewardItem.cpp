/*
 * Looks the amount label up by name at each call.
 */
#include "social/MailRewardItem.h"

#include "social/SocialUi.h"

namespace UI::View::Mail {

engine::GameObject* RewardItem::RewardCount() const { return SocialUi::FindObject(transform(), "_rewardCount"); }

}  // namespace UI::View::Mail
