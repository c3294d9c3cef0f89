/*
 * Drives the supplies button: its visibility, its level-up dot and either a free label or a
 * countdown to the next free box. OnItemStart binds the widgets and draws the first state; after
 * that notifications refresh the dot or the icon, while Update only rewrites the countdown text.
 * The two cached flags, isCanLevelUpCard and isFreeBox, link these paths: isFreeBox pauses the
 * countdown, and both decide how a tap opens the supplies window.
 */
#include "progression/PropCardContent.h"

#include <memory>

#include "board/GameStateManager.h"
#include "engine/time/Time.h"
#include "foundation/TimeFormatUtil.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/EntranceHelper.h"
#include "progression/PropManager.h"
#include "rewards/AirdropManager.h"
#include "rewards/SuppliesViewModel.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

void PropCardContent::OnItemStart() {
  engine::Transform& root = transform();
  _PropCardBtn = widgets::Object(root, "_PropCardBtn");
  _PropCardNewMsg = widgets::Object(root, "_PropCardNewMsg");
  _CountDownLabel = widgets::Part<engine::Label>(root, "_CountDownLabel");
  _FreeLabel = widgets::Object(root, "_FreeLabel");
  _CommonEffect = widgets::Object(root, "_CommonEffect");
  currentTime = engine::Time::ScaledTime();
  // Update does nothing before this point, when the label and the start time are not yet set.
  started = true;
  widgets::SceneAtlas(root, "_PropCardBtn");
  widgets::Show(_PropCardBtn, GameStateManager::Instance().IsSuppliesUnlocked());
  widgets::OnTap(_PropCardBtn, *this, &PropCardContent::OnClickPropCard);
  UpdateDot();
  UpdateIcon();
}

std::vector<std::uint32_t>& PropCardContent::AddNotify() {
  for (std::uint32_t id : {NotifyConst::CMD_UNLOCK_NEW_PLANE, NotifyConst::CMD_FREE_AIRDROP_REFRESH,
                           NotifyConst::CMD_LEVEL_UP_PROP_CARD, NotifyConst::CMD_ADD_PROP_CARD,
                           NotifyConst::CMD_ADD_MEDAL, NotifyConst::CMD_SHOW_CLICK_FREE_AIRDROP_BOX,
                           NotifyConst::CMD_CLAIM_FREE_AIRDROP_BOX}) {
    notifyList.push_back(id);
  }
  return notifyList;
}

void PropCardContent::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_UNLOCK_NEW_PLANE:
      // This path can only reveal the button; a locked state leaves it as it was.
      if (GameStateManager::Instance().IsSuppliesUnlocked()) widgets::Show(_PropCardBtn, true);
      break;
    case NotifyConst::CMD_LEVEL_UP_PROP_CARD:
    case NotifyConst::CMD_ADD_PROP_CARD:
    case NotifyConst::CMD_ADD_MEDAL:
      UpdateDot();
      break;
    case NotifyConst::CMD_FREE_AIRDROP_REFRESH:
    case NotifyConst::CMD_SHOW_CLICK_FREE_AIRDROP_BOX:
    case NotifyConst::CMD_CLAIM_FREE_AIRDROP_BOX:
      UpdateIcon();
      break;
    default:
      break;
  }
}

void PropCardContent::UpdateDot() {
  PropManager* cards = InstanceManager::Instance().PropManager();
  isCanLevelUpCard = cards != nullptr && cards->IsCanLevelUpPropCard();
  widgets::Show(_PropCardNewMsg, isCanLevelUpCard);
}

void PropCardContent::UpdateIcon() {
  AirdropManager* airdrops = InstanceManager::Instance().AirdropManager();
  // Without an AirdropManager the box counts as not free, so the countdown label is shown but
  // keeps its old text.
  isFreeBox = airdrops != nullptr && airdrops->ShowDailyButton();
  widgets::Show(_FreeLabel, isFreeBox);
  widgets::Show(_CommonEffect, isFreeBox);
  if (engine::Label* label = _CountDownLabel.Get()) {
    label->gameObject().SetActive(!isFreeBox);
    if (airdrops != nullptr) {
      label->SetText(TimeFormatUtil::GetHour2MinutesStr(static_cast<double>(airdrops->FreeAirDropCountDown())));
    }
  }
}

void PropCardContent::Update() {
  // While a box is free the label is hidden and needs no ticking. The change between free and
  // waiting is made in UpdateIcon, not by the countdown running out here.
  if (!started || isFreeBox) return;
  const double now = engine::Time::ScaledTime();
  if (now - currentTime <= TIME_INTERVAL) return;
  // The time is stored before the checks below, so a missing manager or a negative countdown also
  // waits a full interval before the next try.
  currentTime = now;
  AirdropManager* airdrops = InstanceManager::Instance().AirdropManager();
  if (airdrops == nullptr) return;
  countDown = airdrops->FreeAirDropCountDown();
  // A negative countdown leaves the last text on the label.
  if (countDown < 0) return;
  if (engine::Label* label = _CountDownLabel.Get()) {
    label->SetText(TimeFormatUtil::GetHour2SecondStr(static_cast<double>(countDown)));
  }
}

void PropCardContent::OnClickPropCard() {
  SoundManager::Instance().PlayButtonClip();
  // Set before the window is opened, so code that runs during the opening already sees this
  // entrance.
  EntranceHelper::AirdropEntrance = AirdropEntrance::cards;
  // A free box takes precedence: the first argument is true only when a card can be levelled up
  // and no box is free. Both flags are as of the last refresh, not read again at the tap.
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_SuppliesView,
                            std::make_shared<SuppliesViewModel>(isCanLevelUpCard && !isFreeBox, "icon"));
}
