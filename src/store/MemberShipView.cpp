/*
 * Fills the membership window, starts the purchase of the subscription and reacts when the VIP
 * status changes. InitWindow passes the launch model to InitMemberShip, which sets pictures, taps
 * and visibility, then lets InitView write the price and bonus texts and BindLinks make the
 * notice's links work. A tap on the buy button only starts the purchase; its outcome arrives in
 * HandleNoti as CMD_VIP_STATUS_CHANGE. The log controller made at the start is shared by the view,
 * click and purchase events.
 */
#include "store/MemberShipView.h"

#include <cmath>
#include <cstdio>

#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/FacebookLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/RemoteDataManager.h"
#include "store/LegalLinks.h"
#include "store/PurchaseDataManager.h"
#include "store/PurchaseLoading.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

using Varkel::WindowID;

// Marks {0} to {6} are matched by position with the values listed in PrivacyText, so both must
// change together. The percent signs stand in this text; the values are bare numbers.
const char* const MemberShipView::PricacyTeplate =
    "Gold Membership is a weekly subscription,  {0} a week: planes fly {1}% as fast, {2} more track places, "
    "{3} more parking places, {4}% offline earnings and {5} diamonds every day.\n"
    "Subscription Notice:\n"
    "\u2022 Payment will be charged to {6} at confirmation of purchase\n"
    "\u2022 Subscription automatically renews unless auto-renew is turned off at least 24-hours before the end of "
    "the current period\n"
    "\u2022 Account will be charged for renewal within 24-hours prior to the end of the current period, and identify "
    "the cost of the renewal\n"
    "\u2022 Subscriptions may be managed by the user and auto-renewal may be turned off by going to the user's "
    "Account Settings after purchase\n"
    "\u2022 Any unused portion of a free trial period, if offered, will be forfeited when the user purchases a "
    "subscription to that publication, where applicable";

namespace {

std::string Whole(float value) { return std::to_string(std::lround(value)); }

// The template with {0}..{6} replaced.
std::string Fill(std::string text, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // Replaces each occurrence of the mark and resumes behind the inserted value, so a value that
    // contains its own mark cannot keep the loop going.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size())) {
      text.replace(at, mark.size(), values[i]);
    }
  }
  return text;
}

std::string Link(const std::string& address, const std::string& text) {
  return "[url=" + address + "][" + std::string(MemberShipView::LINK_COLOUR) + "]" + text + "[-][/url]";
}

}  // namespace

std::string MemberShipView::Percent(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

std::string MemberShipView::PrivacyText(const std::string& price, const VIPBonusModel& bonus) {
  // The notice states the whole multiplier, the labels in InitView only the gain: a
  // PlaneSpeedMultiplier of 1.5 reads "150" here and "50" there.
  std::string text = Fill(PricacyTeplate, {price, Whole(bonus.PlaneSpeedMultiplier * 100.0f),
                                           std::to_string(bonus.AdditionRunningPlot),
                                           std::to_string(bonus.AdditionPlanePlot),
                                           Whole(bonus.OfflineMultiplier * 100.0f),
                                           std::to_string(bonus.DailyRewardDiamond), STORE_NAME});
  // The links are appended after Fill, so addresses and translated texts are not searched for
  // marks.
  text += "\n" + Link(LegalLinks::TermsOfUse(), engine::Localization::Get(TERMS_OF_USE_KEY)) + "    " +
          Link(LegalLinks::PrivacyPolicy(), engine::Localization::Get(PRIVACY_POLICY_KEY));
  return text;
}

void MemberShipView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  // The cast gives null for a missing context as well as for one of another type; both fall back
  // on defaultVipLogModel.
  auto model = std::dynamic_pointer_cast<VIPLogModel>(contextData);
  InitMemberShip(model ? *model : defaultVipLogModel);
  QoBehaviorEventHelper::TrackSubPageOpen();
}

void MemberShipView::SetShown(const char* name, bool shown) {
  if (engine::GameObject* object = GetObject(name)) object->SetActive(shown);
}

void MemberShipView::InitMemberShip(const VIPLogModel& model) {
  // Replaces any earlier controller, so the click and purchase events logged later carry the
  // launch source of this showing.
  vipLogController.emplace(model);
  vipLogController->ShowVIPViewEvent();

  ResourcePool& resources = ResourcePool::Instance();
  if (engine::GameObject* items = GetObject("_ItemSpr")) {
    for (auto* sprite : items->GetComponentsInChildren<engine::Sprite>(true)) resources.SetAtlas(*sprite);
  }
  engine::Sprite* parking = widgets::Part<engine::Sprite>(allObjects, "_ParkingIcon").Get();
  if (parking != nullptr && LevelManager::Instance().IsRevolutionEvent()) resources.SetAtlas(*parking);
  if (auto* background = widgets::Part<engine::TextureWidget>(allObjects, "_Bg").Get()) {
    resources.SetBgTexture(*background);
  }
  widgets::OnTap(GetObject("_ConfirmBtn"), *this, &MemberShipView::OnClickVip);
  widgets::OnTap(GetObject("_CloseBtn"), *this, &MemberShipView::CloseWindow);
  widgets::OnTap(GetObject("_RestoreButton"), *this, &MemberShipView::OnClickRestore);
  const GameStateManager& state = GameStateManager::Instance();
  // Only the sprite name is set here. InitView, called further down, gives the icon its
  // "NewTypeAtlas" for the same players, replacing an atlas set above.
  if (parking != nullptr && state.IsNewTypeUser()) parking->SetSpriteName("Vip/parking_new");

  if (RemoteDataManager::Instance().IsLadyUser()) {
    SetShown("_RestoreButton", true);
    SetShown("_LadyuserText", true);
    SetShown("_NonLadyUserText", false);
  } else {
    // Other players get no restore button and exactly one of the two texts, chosen by
    // IsLegalVipPageShow.
    SetShown("_RestoreButton", false);
    SetShown("_LadyuserText", state.IsLegalVipPageShow);
    SetShown("_NonLadyUserText", !state.IsLegalVipPageShow);
  }
  const bool vip = PurchaseDataManager::Instance().IsVip();
  // Must follow the choice above because it overrides it: a VIP player sees neither text, and the
  // owned mark takes the buy button's place.
  if (vip) {
    SetShown("_ConfirmBtn", false);
    SetShown("_LadyuserText", false);
    SetShown("_NonLadyUserText", false);
  }
  SetShown("_OwnedBtn", vip);
  SetShown("_ChineseDiamondItem", state.IsUseChineseLanguage());
  SetShown("_EnglishDiamondItem", !state.IsUseChineseLanguage());
  InitView(PurchaseDataManager::Instance().VipBonusModel());
  BindLinks();
  FacebookLogger::CoinGold("watch_vip");
}

void MemberShipView::SetKeyText(const char* name, const std::string& value) {
  if (auto* label = widgets::Part<engine::Label>(allObjects, name).Get()) LanguageStrUtil::SetText(*label, value);
}

// Runs at opening and again from HandleNoti, so it holds only steps that can be repeated: it sets
// texts and an atlas but adds no handlers.
void MemberShipView::InitView(const VIPBonusModel& bonus) {
  const auto subscription = PurchaseDataManager::Instance().VIPSubscription();
  // DEFAULT_PRICE stands in when no subscription is configured. The converted price goes to both
  // the button and the notice, so the two agree.
  const std::string price = LanguageStrUtil::ConvertCurrency(subscription ? subscription->price : DEFAULT_PRICE);
  if (auto* button = widgets::Part<engine::Label>(allObjects, "_ButtonLabel").Get()) {
    LanguageStrUtil::SetLanguageFont(*button);
    LanguageStrUtil::SetText(*button, price);
  }
  // The multipliers count from 1, so 1 is taken off before scaling: 1.5 shows as "50", and 1.0, no
  // bonus, as "0". The two place counts are shown as they are.
  SetKeyText("_SpeedLabel", Percent((bonus.PlaneSpeedMultiplier - 1.0f) * 100.0f));
  SetKeyText("_SpaceLabel", std::to_string(bonus.AdditionRunningPlot));
  SetKeyText("_ParkingLabel", std::to_string(bonus.AdditionPlanePlot));
  SetKeyText("_OfflineLabel", Percent((bonus.OfflineMultiplier - 1.0f) * 100.0f));
  SetKeyText("_DiamondLabel", std::to_string(bonus.DailyRewardDiamond));
  if (GameStateManager::Instance().IsNewTypeUser()) {
    if (auto* parking = widgets::Part<engine::Sprite>(allObjects, "_ParkingIcon").Get()) {
      parking->SetAtlas(ResourcePool::Instance().LoadMainSceneAtlas("NewTypeAtlas"));
    }
  }
  if (auto* notice = widgets::Part<engine::Label>(allObjects, "_PricacyLabel").Get()) {
    notice->SetText(PrivacyText(price, bonus));
  }
}

// Each call adds another click handler to the label, so this stays out of InitView: repeated
// there, one tap would open the address several times.
void MemberShipView::BindLinks() {
  auto* notice = widgets::Part<engine::Label>(allObjects, "_PricacyLabel").Get();
  if (notice == nullptr) return;
  // Only this label reads links: its text is ours, the addresses settings.
  notice->SetMarkupEnabled(true);
  notice->SetLinksEnabled(true);
  (void)notice->onLinkClicked.Add([](const std::string& address) { engine::Application::OpenUrl(address); });
}

std::vector<std::uint32_t>& MemberShipView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_VIP_STATUS_CHANGE);
  return notifyList;
}

void MemberShipView::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name != NotifyConst::CMD_VIP_STATUS_CHANGE) return;
  // Without VIP the window stays open and InitView writes the texts again from the current bonus
  // values. With VIP the success window replaces this one, whichever way the status was gained.
  if (!PurchaseDataManager::Instance().IsVip()) {
    InitView(PurchaseDataManager::Instance().VipBonusModel());
    return;
  }
  GameUIUtils::OnCloseWindow(WindowID::WindowID_MemberShipView);
  GameUIUtils::OnShowWindow(WindowID::WindowID_VipSuccess);
  EventLogger::LogEventByScene("buy_sub_from", "from", vipLogController ? vipLogController->GetLaunchName() : "");
}

// The loading view goes up before the request, so it is already there if an answer comes at once.
// The events logged here count taps, not completed purchases; "buy_sub_from" is logged in
// HandleNoti once the player is VIP.
void MemberShipView::OnClickVip() {
  SoundManager::Instance().PlayButtonClip();
  PurchaseLoading::Show();
  PurchaseDataManager::Instance().OnPurchaseClicked(PurchaseDataManager::Instance().VIPSubscriptionID());
  if (vipLogController) vipLogController->ClickVIPEvent();
  QoBehaviorEventHelper::TrackBuySub();
}

void MemberShipView::CloseWindow() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(WindowID::WindowID_MemberShipView);
}

void MemberShipView::OnClickRestore() { SoundManager::Instance().PlayButtonClip(); }

engine::Routine MemberShipView::DelayCloseWindow(float seconds) {
  // Both branches suspend before closing, so even zero or a negative delay lets the current frame
  // finish first. CloseWindow then also plays the back sound, as for a tap.
  if (seconds > 0.0f) {
    co_await engine::WaitForSeconds{seconds};
  } else {
    co_await engine::WaitForEndOfFrame{};
  }
  CloseWindow();
}
