/*
 * Runs one server mail from opening to settlement. InitWindow copies the mail out of the context,
 * and ShowReward makes the reward object whose existence HasReward tests. A confirm just sets
 * _requestRewardSucc and closes the window; the settlement sits in OnDestroyWindow, which pays a
 * confirmed reward or hands a mail without one to FinishTextMail. CollectedBonusFeeds, keyed by
 * the mail's timestamp, is asked before a payment so that a repeated mail is not paid again.
 */
#include "social/MailView.h"

#include <any>
#include <cmath>
#include <limits>
#include <vector>

#include "foundation/BigNumber.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "online/BonusFeedClient.h"
#include "online/EventLogger.h"
#include "social/CollectedBonusFeeds.h"
#include "social/MailPayment.h"
#include "social/MailRewardItem.h"
#include "social/MailRewardModel.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

namespace UI::View::Mail {
namespace {

using Varkel::WindowID;

// The diamonds of a count: truncated toward zero, kept inside 32 bits.
std::int32_t DiamondsOf(double count) {
  // Written as a negated comparison so that NaN gives 0 too, like zero and negative counts.
  if (!(count > 0.0)) return 0;
  const double whole = std::trunc(count);
  // Tested before the cast, because converting a double outside the 32-bit range is undefined
  // behaviour: 3e9 gives 2147483647, while 12.9 passes and gives 12.
  if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(whole);
}

}  // namespace

void MailView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  SocialUi::ShowPopUpBackground(GetObject(MASK));
  // A null context or one of another type leaves _bonusFeedItem empty; OnDestroyWindow then
  // returns at once.
  if (auto model = std::dynamic_pointer_cast<RewardModel>(contextData)) _bonusFeedItem = model->BonusFeedItem;
  engine::Ref<MailView> self(this);
  SocialUi::OnTap(GetObject("_closeBtn"), [self] {
    if (MailView* view = self.Get()) view->CloseWindow();
  });
  SocialUi::OnTap(GetObject("_confirmBtn"), [self] {
    if (MailView* view = self.Get()) view->OnConfirmed();
  });
  if (engine::GameObject* bg = GetObject("_BG")) {
    if (auto* sprite = bg->GetComponent<engine::Sprite>()) ResourcePool::Instance().SetAtlas(*sprite);
  }
  if (_bonusFeedItem) {
    ShowReward(_bonusFeedItem->reward);
    // The mail's text comes from the backend: plain text.
    if (!_bonusFeedItem->message.title.empty()) SocialUi::SetText(GetObject("_msgLabel"), _bonusFeedItem->message.title, true);
  }
  // Without a reward there is nothing to confirm.
  SocialUi::SetActive(GetObject("_claimBtnAnim"), HasReward());
  EventLogger::LogEventByScene("get_compensation", "action", "show");
}

// Copies the template for reward_type below "_desAnim" and fills in its amount. An unknown type,
// or a missing template or parent, leaves _realReward unset, so the mail is then handled as text
// alone.
void MailView::ShowReward(const OrvoNetwork::BonusFeed::RewardInfo& reward) {
  const char* templateName = reward.reward_type == Diamond ? "_rewardItemDiamonds"
                             : reward.reward_type == Coin  ? "_rewardItemCoins"
                                                           : nullptr;
  engine::GameObject* original = templateName != nullptr ? GetObject(templateName) : nullptr;
  engine::GameObject* parent = GetObject("_desAnim");
  if (original == nullptr || parent == nullptr) return;
  engine::GameObject* made = engine::Instantiate(*original, parent);
  if (made == nullptr) return;
  made->SetActive(true);
  _realReward = made;
  auto* item = made->GetComponent<RewardItem>();
  // The same conversions as in OnDestroyWindow, so the amount shown is the amount paid.
  const std::string amount = reward.reward_type == Diamond ? std::to_string(DiamondsOf(reward.count))
                                                           : BigNumber().SetNumber(reward.count).ToString();
  SocialUi::SetText(item != nullptr ? item->RewardCount() : nullptr, amount, true);
}

void MailView::CloseWindow() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(WindowID::WindowID_MailView);
}

void MailView::OnConfirmed() {
  // A second tap while the window closes does nothing, so the receive event is logged once per
  // window.
  if (!HasReward() || _requestRewardSucc) return;
  EventLogger::LogEventByScene("get_compensation", "action", "receive");
  _requestRewardSucc = true;
  GameUIUtils::OnCloseWindow(WindowID::WindowID_MailView);
}

void MailView::OnDestroyWindow() {
  if (!_bonusFeedItem) return;
  if (!HasReward()) {
    FinishTextMail();
    return;
  }
  if (!_requestRewardSucc) return;
  const OrvoNetwork::BonusFeed::BonusFeedItem mail = *_bonusFeedItem;
  // A mail the feed sends again before the backend heard of it stays paid.
  if (!CollectedBonusFeeds::Contains(mail.timestamp)) {
    // Capturing the local mail by reference works because MailPayment calls markPaid before it
    // returns.
    const auto markPaid = [&mail] { CollectedBonusFeeds::Add(mail.timestamp); };
    if (mail.reward.reward_type == Diamond) {
      MailPayment::PayDiamonds(REWARD_REASON, DiamondsOf(mail.reward.count), markPaid);
    } else {
      // HasReward held above, so a type that is not diamond is coin here.
      MailPayment::PayCoins(BigNumber().SetNumber(mail.reward.count), markPaid);
    }
    OrvoNetwork::BonusFeed::Client::GetBonusReward(mail.timestamp, nullptr, nullptr);
  }
  // Sent for a mail collected earlier as well, so a repeated one also leaves the icon.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_COLLECT_BONUS_REWARD_FROM_MAIL,
                                                              std::vector<std::any>{mail});
}

void MailView::FinishTextMail() {
  const OrvoNetwork::BonusFeed::BonusFeedItem mail = *_bonusFeedItem;
  if (!CollectedBonusFeeds::Contains(mail.timestamp)) {
    CollectedBonusFeeds::Add(mail.timestamp);
    // There is no reward to save along with it, so the mark alone is flushed, before the backend
    // is told.
    CustomPlayerPrefs::Instance().SaveToDisk(true);
    OrvoNetwork::BonusFeed::Client::GetBonusReward(mail.timestamp, nullptr, nullptr);
  }
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_COLLECT_BONUS_REWARD_FROM_MAIL,
                                                              std::vector<std::any>{mail});
}

}  // namespace UI::View::Mail
