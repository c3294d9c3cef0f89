#pragma once

#include <utility>

#include "online/BonusFeedOutputModel.h"
#include "ui/BaseWindowContextData.h"

namespace UI::View::Mail {

// The context of the server-mail window (WindowID_MailView): the mail.
class RewardModel : public BaseWindowContextData {
 public:
  explicit RewardModel(OrvoNetwork::BonusFeed::BonusFeedItem item) : BonusFeedItem(std::move(item)) {}

  OrvoNetwork::BonusFeed::BonusFeedItem BonusFeedItem;
};

}  // namespace UI::View::Mail
