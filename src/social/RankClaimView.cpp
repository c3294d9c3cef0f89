#include "social/RankClaimView.h"

#include <exception>

#include "engine/ui/Label.h"
#include "foundation/ConvertUtil.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/SoundManager.h"
#include "ui/UILocalize.h"

void RankClaimView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  claimModel = std::dynamic_pointer_cast<ClaimModel>(contextData);
  if (!claimModel) claimModel = std::make_shared<ClaimModel>();
  SocialUi::ShowPopUpBackground(GetObject(MASK));
  if (engine::GameObject* description = GetObject("DiscripLabel")) {
    if (auto* label = description->GetComponent<engine::Label>()) {
      label->SetMarkupEnabled(true);
      // The rank goes into the localised text here, once: the label's own
      // localiser would put the bare text back when it starts.
      if (auto* localize = description->GetComponent<UILocalize>()) localize->SetEnabled(false);
      LanguageStrUtil::SetText(*label, GoldRank(claimModel->Rank));
    }
  }
  SocialUi::SetText(GetObject("DiamondNum"), std::to_string(claimModel->DiamondNum));
  engine::Ref<RankClaimView> self(this);
  for (const char* button : {"CloseBtn", "ClaimBtn"}) {
    SocialUi::OnTap(GetObject(button), [self] {
      if (RankClaimView* view = self.Get()) view->CloseWindow();
    });
  }
  EventLogger::LogEventByScene("show_leaderboard_end", "action", "reward");
  QoBehaviorEventHelper::TrackEventReward("show_event_reward", RankNumber(), claimModel->DiamondNum);
}

std::int32_t RankClaimView::RankNumber() const {
  try {
    return ConvertUtil::Str2Int(claimModel->Rank);
  } catch (const std::exception&) {
    return 0;  // "--": no rank known
  }
}

void RankClaimView::CloseWindow() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_RankClaimView);
}

void RankClaimView::OnDestroyWindow() {
  if (!claimModel) return;
  // The diamonds were added with the claim's answer: the shower, opened
  // without a model, only shows them landing.
  QoBehaviorEventHelper::TrackEventReward("get_reward_event", RankNumber(), claimModel->DiamondNum);
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_DiamondAnimaView);
  EventLogger::LogEventByScene("reward_diamond_number", "action", std::to_string(claimModel->DiamondNum));
}
