/*
 * Keeps the main screen's mail icon in step with two sources: server mails and locally made
 * compensation mails. At start the icon shows the kept mails, and a fetched feed then takes their
 * place. Collect notifications remove single entries, and every change of either source ends in
 * RefreshMailState, which sets visibility, badge and tap target. Changes to the server mails are
 * also written to LastKnownRemoteState for the next start.
 */
#include "social/MailContent.h"

#include <algorithm>
#include <any>
#include <exception>
#include <string>

#include "board/AppRun.h"
#include "engine/core/Log.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/BonusFeedClient.h"
#include "online/LastKnownRemoteState.h"
#include "social/CollectedBonusFeeds.h"
#include "social/MailRewardModel.h"
#include "social/SocialUi.h"
#include "store/PurchaseDataManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"

namespace UI::View::Main::Item {
namespace {

using OrvoNetwork::BonusFeed::BonusFeedItem;
using Varkel::WindowID;

}  // namespace

engine::GameObject* MailContent::Part(const char* name) const { return SocialUi::FindObject(transform(), name); }

void MailContent::OnItemStart() {
  SocialUi::SetActive(Part("_emailsBg"), false);
  // Until this start's feed comes, the icon shows the last feed kept from
  // before, less what was paid since.
  keptMails = LastKnownRemoteState::Mails();
  if (keptMails) std::erase_if(*keptMails, [](const BonusFeedItem& mail) { return CollectedBonusFeeds::Contains(mail.timestamp); });
  // Runs after the kept mails are loaded and filtered, because it ends by refreshing the icon from
  // both sources.
  CheckUserCompensation();
  // A main window made after the sign-in's end (a slow start, a board
  // change) would otherwise wait for the next sign-in.
  if (AppRun::HasSignUpFinished()) QueryBonusFeeds();
}

std::vector<std::uint32_t>& MailContent::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_SIGNUP_FINISH);
  notifyList.push_back(NotifyConst::CMD_COLLECT_BONUS_REWARD_FROM_MAIL);
  notifyList.push_back(NotifyConst::CMD_USER_COMPENSATION_RECEIVED);
  return notifyList;
}

void MailContent::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_SIGNUP_FINISH:
      QueryBonusFeeds();
      break;
    case NotifyConst::CMD_COLLECT_BONUS_REWARD_FROM_MAIL: {
      // The pointer form of any_cast gives null for a payload of another type instead of throwing,
      // so a malformed notification is ignored.
      const auto* mail = notification.param.empty() ? nullptr : std::any_cast<BonusFeedItem>(&notification.param.front());
      std::optional<std::vector<BonusFeedItem>>& shown = ShownServerMails();
      if (mail == nullptr || !shown) return;
      // Mails are identified by timestamp alone. The erase works on whichever list is on show,
      // through the reference, and the shortened list is then kept so that the paid mail does not
      // return at the next start.
      std::erase_if(*shown, [&](const BonusFeedItem& item) { return item.timestamp == mail->timestamp; });
      LastKnownRemoteState::KeepMails(*shown);
      RefreshMailState();
      break;
    }
    case NotifyConst::CMD_USER_COMPENSATION_RECEIVED: {
      const auto* model = notification.param.empty()
                              ? nullptr
                              : std::any_cast<std::shared_ptr<CompensationMailModel>>(&notification.param.front());
      if (model == nullptr) return;
      // Shared pointers compare by address, so the notification must carry the same model object
      // that the icon handed to the window; an equal copy would remove nothing.
      std::erase(compensationItems, *model);
      RefreshMailState();
      break;
    }
    default:
      break;
  }
}

void MailContent::QueryBonusFeeds() {
  engine::Ref<MailContent> self(this);
  // No failure handler: a failed fetch keeps what the icon shows.
  OrvoNetwork::BonusFeed::Client::QueryBonusFeeds(
      [self](const OrvoNetwork::BonusFeed::QueryBonusFeedOutput& output) {
        // The answer may come after this item is gone; it is then dropped, and the kept mails stay
        // untouched as well.
        MailContent* item = self.Get();
        if (item == nullptr) return;
        std::optional<std::vector<BonusFeedItem>> feed;
        try {
          // Reading the output can throw, so the result goes to a local first and a broken answer
          // leaves both the icon and the kept mails as they were.
          feed = output.BonusFeedOutputModel().bonus_feeds;
        } catch (const std::exception& error) {
          engine::Log::Error(std::string("The mail feed does not read: ") + error.what());
          return;
        }
        // Mails this account was paid already, sent again before the
        // backend heard of it, never show again.
        if (feed) std::erase_if(*feed, [](const BonusFeedItem& mail) { return CollectedBonusFeeds::Contains(mail.timestamp); });
        item->bonusFeedItems = std::move(feed);
        // From here the answer rules alone. If it had no feed, both lists are now empty optionals,
        // no server mail shows, and an empty list is kept for the next start.
        item->keptMails.reset();
        LastKnownRemoteState::KeepMails(item->bonusFeedItems.value_or(std::vector<BonusFeedItem>{}));
        item->RefreshMailState();
      },
      nullptr);
}

void MailContent::CheckUserCompensation() {
  // Starting from an empty list keeps a repeated check from adding the same compensation twice.
  // Diamond is added before Coins, so it is the one opened first when both are due.
  compensationItems.clear();
  using Type = CompensationMailModel::CompensationType;
  if (PurchaseDataManager::Instance().IsVip() && !CommonDataManager::Instance().IsVipCompensationPaid()) {
    compensationItems.push_back(std::make_shared<CompensationMailModel>(Type::Diamond));
  }
  const std::int32_t stars = NativeDataManager::Instance().UserOwnedStar();
  if (stars > 0 && LevelManager::Instance().IsMainScene()) {
    // A coin mail is made only for a star count the table can convert; otherwise the error is
    // logged once per process and no mail appears.
    if (CompensationMailModel::CoinsForStars(stars)) {
      compensationItems.push_back(std::make_shared<CompensationMailModel>(Type::Coins));
    } else {
      static bool logged = false;
      if (!logged) engine::Log::Error("No star-table row holds the kept star count " + std::to_string(stars));
      logged = true;
    }
  }
  RefreshMailState();
}

std::optional<std::vector<BonusFeedItem>>& MailContent::ShownServerMails() {
  // Both branches are members of one type, so the result refers to the real list and callers can
  // edit it. A fetched feed wins even when it is empty.
  return bonusFeedItems ? bonusFeedItems : keptMails;
}

void MailContent::RefreshMailState() {
  const std::optional<std::vector<BonusFeedItem>>& shown = ShownServerMails();
  const bool serverMails = shown && !shown->empty();
  engine::GameObject* icon = Part("_emailsBg");
  if (!serverMails && compensationItems.empty()) {
    SocialUi::SetActive(icon, false);
    return;
  }
  SocialUi::SetActive(icon, true);
  std::size_t count = 0;
  if (serverMails) {
    count = shown->size();
    // The handler takes a copy of the mail, because the list can be changed or replaced before the
    // tap.
    const BonusFeedItem first = shown->front();
    SocialUi::OnTap(icon, [first] {
      GameUIUtils::OnShowWindow(WindowID::WindowID_MailView, std::make_shared<UI::View::Mail::RewardModel>(first));
    });
  }
  // This tap handler is set after the server one and is meant to replace it, so compensation opens
  // first. With 3 server mails and 1 compensation the badge says 4 and a tap opens the
  // compensation; once that is collected, the refresh shows 3 and opens the first server mail.
  if (!compensationItems.empty()) {
    count += compensationItems.size();
    const std::shared_ptr<CompensationMailModel> first = compensationItems.front();
    SocialUi::OnTap(icon, [first] { GameUIUtils::OnShowWindow(WindowID::WindowID_CompensationMailView, first); });
  }
  SocialUi::SetText(Part("_emailBadgeLabel"), std::to_string(count));
}

}  // namespace UI::View::Main::Item
