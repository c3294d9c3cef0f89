/*
 * Fills and closes the card for an event that ended without a reward. InitWindow takes the rank
 * from its ClaimModel, wires the buttons and writes the description; both buttons close the same
 * window and differ in the sound they play.
 */
#include "social/RankConfirmView.h"

#include "engine/ui/Label.h"
#include "online/EventLogger.h"
#include "social/RankClaimView.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/SoundManager.h"
#include "ui/UILocalize.h"

void RankConfirmView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  EventLogger::LogEventByScene("show_leaderboard_end", "action", "no_reward");
  claimModel = std::dynamic_pointer_cast<ClaimModel>(contextData);
  // The cast gives null for missing data and for another type. A default model then stands in, so
  // the rank can be read below and Model() has something to return after opening.
  if (!claimModel) claimModel = std::make_shared<ClaimModel>();
  SocialUi::ShowPopUpBackground(GetObject(MASK));
  engine::Ref<RankConfirmView> self(this);
  SocialUi::OnTap(GetObject("CloseBtn"), [self] {
    if (RankConfirmView* view = self.Get()) view->CloseView();
  });
  SocialUi::OnTap(GetObject("ConfirmBtn"), [self] {
    if (RankConfirmView* view = self.Get()) view->ClickConfirm();
  });
  if (engine::GameObject* description = GetObject("DiscripLabel")) {
    if (auto* label = description->GetComponent<engine::Label>()) {
      // GoldRank wraps the rank in colour codes, which would show as plain characters without
      // markup.
      label->SetMarkupEnabled(true);
      // The rank goes into the localised text here, once: the label's own
      // localiser would put the bare text back when it starts.
      if (auto* localize = description->GetComponent<UILocalize>()) localize->SetEnabled(false);
      LanguageStrUtil::SetText(*label, RankClaimView::GoldRank(claimModel->Rank));
    }
  }
}

void RankConfirmView::CloseView() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_RankConfirmView);
}

void RankConfirmView::ClickConfirm() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_RankConfirmView);
}
