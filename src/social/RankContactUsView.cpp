/*
 * Wires a small window's two buttons: feedback is handed to the shared settings action without
 * closing the window here, while close plays the back sound and shuts it.
 */
#include "social/RankContactUsView.h"

#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/shell/SettingActions.h"
#include "ui/SoundManager.h"

// The context data is ignored, so opening this window needs no model.
void RankContactUsView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  SocialUi::ShowPopUpBackground(GetObject(MASK));
  engine::Ref<RankContactUsView> self(this);
  SocialUi::OnTap(GetObject("FeedBack"), [self] {
    if (RankContactUsView* view = self.Get()) view->FeedBack();
  });
  SocialUi::OnTap(GetObject("CloseBtn"), [self] {
    if (RankContactUsView* view = self.Get()) view->CloseWindow();
  });
}

void RankContactUsView::FeedBack() { SettingActions::FeedBack(); }

void RankContactUsView::CloseWindow() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_RankContactUsView);
}
