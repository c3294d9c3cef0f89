#pragma once

#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "online/BonusFeedOutputModel.h"
#include "ui/WindowBase.h"

namespace UI::View::Mail {

// A server mail (WindowID_MailView): its text and, for a diamond or coin
// reward, the reward with a confirm button. The reward is paid when the
// window ends after a confirm (never by the close button, which keeps the
// mail): the reward and the mark that the mail was collected in one flush,
// then the backend is told and CMD_COLLECT_BONUS_REWARD_FROM_MAIL removes
// the mail from the icon. A mail of text alone is done once it was read:
// its window's end marks it collected and tells the backend alike, so the
// icon goes on to the next mail.
//
// Objects by name: "_closeBtn", "_windowAnima", "_confirmBtn",
// "_claimBtnAnim", "_rewardItemCoins" and "_rewardItemDiamonds" (inactive
// reward templates, each with a RewardItem), "_desAnim" (where the shown
// reward goes), "_msgLabel", "_BG".
class MailView : public WindowBase {
 public:
  static constexpr const char* Diamond = "diamond";
  static constexpr const char* Coin = "coin";
  static constexpr const char* REWARD_REASON = "BonusFeed";

  void CloseWindow();
  void OnConfirmed();

  bool HasReward() const { return _realReward.Get() != nullptr; }
  bool IsConfirmed() const { return _requestRewardSucc; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;

 private:
  void ShowReward(const OrvoNetwork::BonusFeed::RewardInfo& reward);
  void FinishTextMail();

  std::optional<OrvoNetwork::BonusFeed::BonusFeedItem> _bonusFeedItem;
  engine::Ref<engine::GameObject> _realReward;
  bool _requestRewardSucc = false;
};

}  // namespace UI::View::Mail
