#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "online/BonusFeedOutputModel.h"
#include "social/CompensationMailModel.h"
#include "ui/ItemViewBase.h"

namespace UI::View::Main::Item {

// The mail icon of the main window, with the number of waiting mails: the
// server mails fetched after every sign-in (less those this account was paid
// already) and the local compensation mails, built once at the item's first
// frame (the coin one only on the main board). A tap opens one mail,
// compensation mails first; the icon hides while nothing waits. Until the
// feed of this start comes, the server mails are those of the last feed
// kept from the start before (LastKnownRemoteState), so a returning
// player's icon shows from the first frame, offline too; each feed and
// each mail taken replace what is kept.
//
// Objects by name below the item: "_emailsBg" (the icon and its button),
// "_emailBadgeLabel".
class MailContent : public ItemViewBase {
 public:
  void CheckUserCompensation();
  void RefreshMailState();

  const std::optional<std::vector<OrvoNetwork::BonusFeed::BonusFeedItem>>& BonusFeedItems() const {
    return bonusFeedItems;
  }
  const std::vector<std::shared_ptr<CompensationMailModel>>& CompensationItems() const { return compensationItems; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  engine::GameObject* Part(const char* name) const;
  void QueryBonusFeeds();
  // The fetched feed once it came, else the kept one (either may be absent).
  std::optional<std::vector<OrvoNetwork::BonusFeed::BonusFeedItem>>& ShownServerMails();

  // The feed of this start: absent until fetched.
  std::optional<std::vector<OrvoNetwork::BonusFeed::BonusFeedItem>> bonusFeedItems;
  std::optional<std::vector<OrvoNetwork::BonusFeed::BonusFeedItem>> keptMails;
  std::vector<std::shared_ptr<CompensationMailModel>> compensationItems;
};

}  // namespace UI::View::Main::Item
