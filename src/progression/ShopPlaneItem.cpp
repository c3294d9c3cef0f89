/*
 * Draws one shop row from a plane level's table data and purchase record, and carries out the
 * purchase its button offers. InitView fixes the level, the controller supplies a fresh model, and
 * UpdateView redraws from that model; notifications later repeat all or part of this. Coin and
 * diamond taps check again for a free cell and enough funds before they buy. The free-plane tap
 * reserves a cell and records it in a single slot shared by all rows, so the video's answer is
 * settled without reference to the row that was tapped.
 */
#include "progression/ShopPlaneItem.h"

#include <cstdio>
#include <optional>

#include "ads/OrvoAdNetworkNames.h"
#include "ads/VideoAdsManager.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/MinusDiamondReason.h"
#include "board/MoneyManager.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/RemoteDataManager.h"
#include "progression/EntranceHelper.h"
#include "quests/GuideManager_S.h"
#include "quests/MSTaskManager.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/ToastModel.h"
#include "ui/WidgetParts.h"

namespace {

using Varkel::WindowID;

constexpr engine::Color kCoinOutline = engine::Color::FromBytes(0, 102, 24, 255);
constexpr engine::Color kDiamondOutline = engine::Color::FromBytes(0, 102, 169, 255);
// Dims a button the player cannot afford yet; the locked looks stay at full alpha because they use
// a grey sprite instead.
constexpr float kDisabledAlpha = 0.7f;

// A free-plane video is bound to what the tap took: the level, the reserved
// cell and the board it was taken on. Rows are recycled while it plays, and
// the answer may come after the row shows another level or is gone.
struct FreePlaneVideo {
  // Tells this video from later ones, even if they have the same level and cell. Issued tickets
  // start at 1, so the default 0 matches none of them.
  int ticket = 0;
  int level = 0;
  // While the video is pending, this cell is out of the board's empty set, so each outcome must
  // either use it or give it back.
  int cell = ShopPlaneItem::INVAILID_FREE_PLANE;
  // Weak references do not keep the board's managers alive: once they are gone, lock() fails and
  // there is nothing left to return a cell to or add a plane to.
  std::weak_ptr<PositionManager> positions;
  std::weak_ptr<UserDataManager> planes;
};

// One slot for the whole shop, engaged from the tap until the answer or a release. It cannot be a
// row member, because a row may be rebound or destroyed while the video runs.
std::optional<FreePlaneVideo>& PendingVideo() {
  static std::optional<FreePlaneVideo> pending;
  return pending;
}

int NextTicket() {
  static int ticket = 0;
  return ++ticket;
}

void ShowToast(const std::string& text) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(text));
}

// These two setters accept an empty reference, so a row layout that lacks a part still draws the
// rest.
void SetSprite(const engine::Ref<engine::Sprite>& sprite, const std::string& name) {
  if (sprite) sprite->SetSpriteName(name);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Shared end of the normal and the late success. The caller must already have taken video.cell out
// of the empty positions; this only fills it. If the board's plane data is gone, nothing is
// granted, tracked or shown.
void GrantFreePlane(const FreePlaneVideo& video, OrvoVideoAdType network, const std::string& place,
                    const std::string& placementId) {
  auto planes = video.planes.lock();
  if (!planes) return;
  const int level = video.level;
  QoBehaviorEventHelper::TrackCompleteFreePlaneVideo(OrvoAdNetworkNames::Of(network), placementId,
                                                     VideoAdsManager::Instance().CurrentAdsShowTime(), "plane", level);
  GameUIUtils::OnHideWindow(WindowID::WindowID_PlaneShopView);
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_ShopGuideView)) GameUIUtils::OnCloseWindow(WindowID::WindowID_ShopGuideView);
  planes->AddFreePlane(level, video.cell);
  MSTaskManager::Instance().MSDoGetVideoPlaneTask();
  QoBehaviorEventHelper::TrackGetFreePlaneReward("ad", "plane", level);
  EventLogger::LogEventByScene("watch_video", "action", "freeplane_ " + place + "_" + placementId);
  EventLogger::LogEventByScene(RemoteDataManager::Instance().IsMoneyUser ? "watch_video_money" : "watch_video_good",
                               "action", "freeplane");
  // The window is shown before the level is sent, since a view that starts listening only when it
  // opens would miss an earlier notification.
  GameUIUtils::OnShowWindow(WindowID::WindowID_CongratulationView);
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CONGRA_PLANE_LEVEL, {level});
  NativeDataManager::Instance().SetLastShowFreePlaneTime(
      std::to_string(GameStateManager::Instance().CurrentUTCTimeSeconds()));
}

// The answer of a free-plane video, whichever row (if any) shows its level now.
void HandleAdResult(FreePlaneVideo video, AdResult result, OrvoVideoAdType network, const std::string& place,
                    const std::string& placementId) {
  std::optional<FreePlaneVideo>& pending = PendingVideo();
  // The ticket decides, not just whether the slot is engaged: if video 1 was released and video 2
  // is now pending, an answer to 1 must not clear the reservation of 2.
  const bool stillPending = pending && pending->ticket == video.ticket;
  if (stillPending) {
    // The slot is emptied before granting, so code reached from the grant no longer sees a pending
    // video. The data survives because video is a by-value copy.
    pending.reset();
    if (result == AdResult::AD_SUCCESS) {
      GrantFreePlane(video, network, place, placementId);
    } else if (auto positions = video.positions.lock()) {
      // Without a success the reserved cell goes back, or the board would have one usable cell
      // fewer.
      positions->AddEmptyPositon(video.cell);
    }
    GameStateManager::Instance().ChangeFreePlaneToInvailid();
    return;
  }
  // The shop opened again meanwhile and gave the cell back; a late success
  // still owes the player the plane, on a free cell of its board.
  if (result != AdResult::AD_SUCCESS) return;
  auto positions = video.positions.lock();
  if (!positions) return;
  if (!positions->HasEmptyPos()) {
    if (GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView)) GameUIUtils::OnCloseWindow(WindowID::WindowID_ToastView);
    ShowToast(ShopPlaneItem::NO_APRON_TOAST);
    return;
  }
  // The cell from the tap may have been filled since it was released, so a new one is taken and
  // reserved here, as GrantFreePlane expects. The slot and the current offer are left alone, as
  // they may belong to a newer video.
  video.cell = positions->GetPosition();
  positions->RemoveEmptyPosition(video.cell);
  GrantFreePlane(video, network, place, placementId);
}

}  // namespace

std::string ShopPlaneItem::DiscountText(float discount) {
  char text[32];
  // Seven digits absorb the float error: 0.15f times 100 comes out just above 15 but prints "15%",
  // while 0.125 prints "12.5%". The longest result of this format fits well within 32 characters.
  std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(discount * 100.0f));
  return text;
}

// After the reset, an answer still to come no longer finds its ticket and takes the late path of
// HandleAdResult. With nothing pending, the current offer is left untouched.
void ShopPlaneItem::ReleasePendingFreePlane() {
  std::optional<FreePlaneVideo>& pending = PendingVideo();
  if (!pending) return;
  if (auto positions = pending->positions.lock()) positions->AddEmptyPositon(pending->cell);
  pending.reset();
  GameStateManager::Instance().ChangeFreePlaneToInvailid();
}

bool ShopPlaneItem::IsFreePlanePending() { return PendingVideo().has_value(); }

// Both OnItemStart and InitView call this, so the parts are ready whichever runs first; the flag
// keeps the second call from looking them up and attaching the tap again.
void ShopPlaneItem::Bind() {
  if (bound) return;
  bound = true;
  engine::Transform& root = transform();
  _PlanePic = widgets::Part<engine::Sprite>(root, "_PlanePic");
  _LockPlaneLabel = widgets::Object(root, "_LockPlaneLabel");
  _NameLabel = widgets::Part<engine::Label>(root, "_NameLabel");
  _EarningsNumber = widgets::Part<engine::Label>(root, "_EarningsNumber");
  _SpeedSlider = widgets::Part<engine::ProgressBar>(root, "_SpeedSlider");
  _EarningSlider = widgets::Part<engine::ProgressBar>(root, "_EarningSlider");
  _SpeedSprite = widgets::Part<engine::Sprite>(root, "_SpeedSprite");
  _EarningSprite = widgets::Part<engine::Sprite>(root, "_EarningSprite");
  _BuyButton = widgets::Part<engine::Button>(root, "_BuyButton");
  // Looked up under the same name as the button above: the background sprite is changed by the
  // look of the row, the button by its tap.
  _ButtonSprite = widgets::Part<engine::Sprite>(root, "_BuyButton");
  _BuyButtonContent = widgets::Object(root, "_BuyButtonContent");
  _MoneyLabel = widgets::Part<engine::Label>(root, "_MoneyLabel");
  _CoinAdIcon = widgets::Part<engine::Sprite>(root, "_CoinAdIcon");
  _LevelBg = widgets::Part<engine::Sprite>(root, "_LevelBg");
  _UnlockPlaneLevel = widgets::Part<engine::Label>(root, "_UnlockPlaneLevel");
  _NeededPlaneNum = widgets::Part<engine::Label>(root, "_NeededPlaneNum");
  _VipCount = widgets::Object(root, "_VipCount");
  _CountLabel = widgets::Part<engine::Label>(root, "_CountLabel");
  _FreeContent = widgets::Object(root, "_FreeContent");
  _FreeContentNormalLabel = widgets::Object(root, "_FreeContentNormalLabel");
  _FreeContentLegalLabel = widgets::Object(root, "_FreeContentLegalLabel");
  _NewPlaneLogo = widgets::Object(root, "_NewPlaneLogo");
  // The bars use these sprites as their foreground, so UpdatePlaneInfoSlider can turn a bar grey
  // by changing the sprite name alone.
  if (_SpeedSlider && _SpeedSprite) _SpeedSlider->SetForeground(_SpeedSprite.Get());
  if (_EarningSlider && _EarningSprite) _EarningSlider->SetForeground(_EarningSprite.Get());
  // Attached once, unlike the buy button's tap: the handler reads planeLevel at the moment of the
  // tap, so it stays right when the row is rebound.
  if (_FreeContent) widgets::OnTap(_FreeContent.Get(), *this, &ShopPlaneItem::OnClickFreePlane);
}

void ShopPlaneItem::OnItemStart() {
  Bind();
  for (auto* sprite : gameObject().GetComponentsInChildren<engine::Sprite>(true)) {
    ResourcePool::Instance().SetAtlas(*sprite);
  }
}

// This list must stay in step with the cases in HandleNoti; a case whose id is not added here
// would not be subscribed by this row.
std::vector<std::uint32_t>& ShopPlaneItem::AddNotify() {
  notifyList.insert(notifyList.end(),
                    {NotifyConst::CMD_MONEY_CHANGED, NotifyConst::CMD_UNLOCK_NEW_PLANE, NotifyConst::CMD_PLANE_PRICE_CHANGED,
                     NotifyConst::CMD_FREE_PLANE_STATE_CHANGE, NotifyConst::CMD_OWNED_30Level_PLANE_NUM_CHANGED,
                     NotifyConst::CMD_DIAMOND_CHANGED, NotifyConst::CMD_LEVEL_UP_PROP_CARD});
  return notifyList;
}

void ShopPlaneItem::HandleNoti(const Varkel::Notification& notification) {
  // A row that InitView has not yet bound to a level has nothing to refresh.
  if (!controller) return;
  switch (notification.name) {
    case NotifyConst::CMD_MONEY_CHANGED:
      // Inactive rows skip money changes. For active ones the model is fetched again first, as the
      // affordability test uses its price, and then just the button state changes rather than the
      // whole row.
      if (!gameObject().ActiveInHierarchy()) return;
      currentPlaneModel = controller->UpdateShopModel();
      // A row showing the free button is left out, since UpdateMoneyBtnState could put a coin tap
      // back on the hidden buy button.
      if (currentPlaneModel->IsUnlock && !IsShowFreeButton()) UpdateMoneyBtnState();
      break;
    case NotifyConst::CMD_UNLOCK_NEW_PLANE:
    case NotifyConst::CMD_OWNED_30Level_PLANE_NUM_CHANGED:
    case NotifyConst::CMD_LEVEL_UP_PROP_CARD:
      UpdateItemState();
      break;
    case NotifyConst::CMD_PLANE_PRICE_CHANGED:
    case NotifyConst::CMD_FREE_PLANE_STATE_CHANGE:
      currentPlaneModel = controller->UpdateShopModel();
      if (currentPlaneModel->IsUnlock) UpdateView();
      break;
    case NotifyConst::CMD_DIAMOND_CHANGED:
      // Called for a row in any state; the method itself turns away rows that do not show the
      // diamond button.
      UpdateDiamondBtnState();
      break;
    default:
      break;
  }
}

void ShopPlaneItem::InitView(int rowIndex) {
  Bind();
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return;
  const auto& rows = tables->PlanesDataList();
  // The sign is tested before the cast, as a negative index would turn into a huge unsigned one. A
  // bad index leaves the row as it was.
  if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= rows.size()) return;
  // The level comes from the table row, while the later lookups go the other way and read index
  // planeLevel - 1, so they rely on tables ordered by level from 1.
  planeLevel = rows[static_cast<std::size_t>(rowIndex)]->PlaneLevel;
  controller = std::make_shared<PlaneShopItemController>(planeLevel);
  UpdateItemState();
}

// Fetches the model and redraws; UpdateView alone redraws from the model already held.
void ShopPlaneItem::UpdateItemState() {
  if (!controller) return;
  currentPlaneModel = controller->UpdateShopModel();
  UpdateView();
}

void ShopPlaneItem::UpdateView() {
  if (!currentPlaneModel) return;
  UpdatePlaneState();
  UpdatePlaneInfoSlider();
  ShowNewPlaneTip();
  if (IsShowFreeButton()) {
    ShowFreeButton();
    // The buy button is hidden under the free one: it must not keep an old tap.
    SetButton(Tap::None, false, 1.0f);
  } else {
    HideFreeButton();
    UpdateButtonState();
  }
}

void ShopPlaneItem::UpdatePlaneState() {
  // Level 4 gives "plane4" once it has been shown and "plane4_h" before that.
  const std::string name = PLANE_SPRITE_NAME + std::to_string(planeLevel);
  SetSprite(_PlanePic, currentPlaneModel->IsEverShow ? name : name + "_h");
  widgets::Show(_LockPlaneLabel, !currentPlaneModel->IsEverShow);
}

void ShopPlaneItem::UpdatePlaneInfoSlider() {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return;
  const auto& rows = tables->PlanesDataList();
  // For level 0 this wraps to a huge value, hence the planeLevel >= 1 test before each use.
  const auto index = static_cast<std::size_t>(planeLevel - 1);
  if (planeLevel >= 1 && index < rows.size() && _EarningsNumber) {
    BigNumber profit = rows[index]->ProfitPerSec;
    LanguageStrUtil::SetText(*_EarningsNumber, profit.ToString());
  }
  if (currentPlaneModel->IsEverShow) {
    SetSprite(_SpeedSprite, "ExpValue");
    SetSprite(_EarningSprite, "ExpValue");
    const auto& info = tables->PlaneInfoList();
    if (planeLevel >= 1 && index < info.size()) {
      if (_EarningSlider) _EarningSlider->SetValue(static_cast<float>(info[index]->PlaneEarnings));
      if (_SpeedSlider) _SpeedSlider->SetValue(static_cast<float>(info[index]->PlaneSpeed));
    }
  } else {
    SetSprite(_SpeedSprite, "ExpGray");
    SetSprite(_EarningSprite, "ExpGray");
    // Both bars get one fixed value, so a level not shown yet gives away neither its speed nor its
    // earnings stat from the table.
    if (_EarningSlider) _EarningSlider->SetValue(1.0f);
    if (_SpeedSlider) _SpeedSlider->SetValue(1.0f);
  }
}

// Also read by IsShowFreeButton, so a change here affects which button the row shows as well as
// the logo.
bool ShopPlaneItem::NewPlaneTipConditions() const {
  return planeLevel == NEW_PLANE_SHOW_LEVEL && CommonDataManager::Instance().IsNewPlaneTipShow() &&
         !GuideManager_S::Instance().HadShowGuideView() && LevelManager::Instance().IsMainScene();
}

void ShopPlaneItem::ShowNewPlaneTip() { widgets::Show(_NewPlaneLogo, NewPlaneTipConditions()); }

// Clears the saved flag that NewPlaneTipConditions reads, so the tip stays away on later redraws.
// Rows of other levels, and other scenes, leave the flag alone.
void ShopPlaneItem::HideNewPlaneTip() {
  if (planeLevel != NEW_PLANE_SHOW_LEVEL || !CommonDataManager::Instance().IsNewPlaneTipShow() ||
      !LevelManager::Instance().IsMainScene()) {
    return;
  }
  CommonDataManager::Instance().SetIsNewPlaneTipShow(false);
  widgets::Show(_NewPlaneLogo, false);
}

bool ShopPlaneItem::IsShowFreeButton() const {
  // The tip wins over the offer: while it applies to level 4, that row keeps its buy button even
  // if the offer names level 4.
  if (NewPlaneTipConditions()) return false;
  return GameStateManager::Instance().FreePlaneLevel() == planeLevel;
}

void ShopPlaneItem::ShowFreeButton() {
  widgets::Show(_BuyButtonContent, false);
  widgets::Show(_FreeContent, true);
  // The name is set here because the free look skips UpdateButtonState, whose branches otherwise
  // write it; a recycled row could still show the name of another level.
  SetName(PlaneName());
  const bool legal = GameStateManager::Instance().IsLegalVideoBtnShow && GameStateManager::Instance().IsUseEnglishLan();
  widgets::Show(_FreeContentNormalLabel, !legal);
  widgets::Show(_FreeContentLegalLabel, legal);
}

void ShopPlaneItem::HideFreeButton() {
  widgets::Show(_BuyButtonContent, true);
  widgets::Show(_FreeContent, false);
}

void ShopPlaneItem::UpdateButtonState() {
  const BoughtPlaneModel& record = *currentPlaneModel;
  const UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  // Without plane data the limit falls back to 1, which leaves diamonds for levels up to 3.
  const int maxCanBuy = planes != nullptr ? planes->MaxCanBuyPlaneLevel() : 1;
  // The order of the tests matters. With a limit of 6, a level 8 that was shown but is not
  // unlocked sells for diamonds and a shown level 9 is locked; a level never shown gets the masked
  // look even within that range.
  if (record.IsUnlock) {
    UpdateMoneyBtnView();
  } else if (record.IsEverShow && planeLevel <= maxCanBuy + 2) {
    UpdateDiamondBtnView();
  } else if (record.IsEverShow) {
    UpdateLockBtnView();
  } else {
    UpdateInivalidBtnView();
  }
}

// Sets the alpha, press effect and tap together, so a recycled row cannot keep the purchase of its
// former level. The alpha goes on the content, not the button, and is applied even if the button
// is absent.
void ShopPlaneItem::SetButton(Tap tap, bool pressScale, float alpha) {
  if (auto* content = _BuyButtonContent ? _BuyButtonContent->GetComponent<engine::Widget>() : nullptr) {
    content->SetAlpha(alpha);
  }
  engine::Button* button = _BuyButton.Get();
  if (button == nullptr) return;
  button->SetPressScaleEnabled(pressScale);
  switch (tap) {
    case Tap::Coins: widgets::OnTap(&button->gameObject(), *this, &ShopPlaneItem::BuyPlane); break;
    case Tap::Diamonds: widgets::OnTap(&button->gameObject(), *this, &ShopPlaneItem::BuyPlaneByDiamond); break;
    case Tap::None: button->OnClicked().Clear(); break;
  }
}

void ShopPlaneItem::SetName(const std::string& name) { SetText(_NameLabel, name); }

std::string ShopPlaneItem::PlaneName() const {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return "";
  const auto& info = tables->PlaneInfoList();
  const auto index = static_cast<std::size_t>(planeLevel - 1);
  return planeLevel >= 1 && index < info.size() ? LanguageStrUtil::PlaneName(info[index]->PlaneName) : "";
}

int ShopPlaneItem::DiamondPrice() const {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return 0;
  const auto& prices = tables->PlaneDiamondList();
  const auto index = static_cast<std::size_t>(planeLevel - 1);
  return planeLevel >= 1 && index < prices.size() ? prices[index]->DiamondPrice : 0;
}

int ShopPlaneItem::PlaneInfoCount() const {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  return tables != nullptr ? static_cast<int>(tables->PlaneInfoList().size()) : 0;
}

void ShopPlaneItem::UpdateMoneyBtnView() {
  widgets::Show(_LevelBg, false);
  widgets::Show(_MoneyLabel, true);
  SetText(_MoneyLabel, currentPlaneModel->CurrentPrice.ToString());
  if (_MoneyLabel) _MoneyLabel->SetEffectColor(kCoinOutline);
  SetSprite(_CoinAdIcon, "btncoins");
  SetSprite(_ButtonSprite, "GreenBtn2");
  // Split off so that a money change can refresh the tap and dimming without redrawing the rest.
  UpdateMoneyBtnState();
  const UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  const float discount = planes != nullptr ? planes->PlaneDiscount() : 0.0f;
  // A discount of 0, or no plane data, hides the badge; it must be hidden explicitly because the
  // row may have shown it for another level.
  widgets::Show(_VipCount, discount != 0.0f);
  if (discount != 0.0f) SetText(_CountLabel, DiscountText(discount));
  SetName(PlaneName());
}

void ShopPlaneItem::UpdateMoneyBtnState() {
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  // Uses the price held in the model, so callers refresh the model first. A missing money manager
  // counts as too little money.
  const bool enough = money != nullptr && money->CurrentUserMoney().IsBiggerThan(currentPlaneModel->CurrentPrice);
  if (enough) {
    SetButton(Tap::Coins, true, 1.0f);
  } else {
    SetButton(Tap::None, false, kDisabledAlpha);
  }
}

void ShopPlaneItem::UpdateDiamondBtnView() {
  widgets::Show(_LevelBg, false);
  widgets::Show(_VipCount, false);
  widgets::Show(_MoneyLabel, true);
  SetText(_MoneyLabel, std::to_string(DiamondPrice()));
  if (_MoneyLabel) _MoneyLabel->SetEffectColor(kDiamondOutline);
  SetSprite(_CoinAdIcon, "Diamond");
  SetSprite(_ButtonSprite, "BlueBtn");
  SetName(PlaneName());
  UpdateDiamondBtnState();
}

void ShopPlaneItem::UpdateDiamondBtnState() {
  // CMD_DIAMOND_CHANGED reaches this without passing UpdateButtonState, so the conditions of its
  // diamond branch are repeated here. The + 2 must match in both places, or a locked row could
  // gain a diamond tap.
  if (!currentPlaneModel || currentPlaneModel->IsUnlock || !currentPlaneModel->IsEverShow || IsShowFreeButton()) return;
  const UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  if (planes == nullptr || planeLevel > planes->MaxCanBuyPlaneLevel() + 2) return;
  // An exact match is enough: 30 diamonds buy a plane priced at 30.
  if (CurrencyManager::Instance().DiamondCount() >= DiamondPrice()) {
    SetButton(Tap::Diamonds, true, 1.0f);
  } else {
    SetButton(Tap::None, false, kDisabledAlpha);
  }
}

void ShopPlaneItem::UpdateLockBtnView() {
  widgets::Show(_MoneyLabel, false);
  widgets::Show(_VipCount, false);
  widgets::Show(_LevelBg, true);
  // Keeps the picture within the known planes: with 38 info rows an unlock level of 40 becomes 38
  // and shows "plane38_h". The result is written back to the model, so UpdateLockBtnLast prints
  // the same number.
  currentPlaneModel->UnlockLevel = std::min(currentPlaneModel->UnlockLevel, PlaneInfoCount());
  SetSprite(_LevelBg, PLANE_SPRITE_NAME + std::to_string(currentPlaneModel->UnlockLevel) + "_h");
  SetSprite(_CoinAdIcon, "lock");
  SetSprite(_ButtonSprite, "GrayBtn");
  SetButton(Tap::None, false, 1.0f);
  if (LevelManager::Instance().IsWarEvent() && _LevelBg) _LevelBg->SetSize({100, 100});
  UpdateLockBtnLast();
}

void ShopPlaneItem::UpdateLockBtnLast() {
  SetText(_NeededPlaneNum, "");
  SetText(_UnlockPlaneLevel, std::to_string(currentPlaneModel->UnlockLevel));
  SetName(PlaneName());
  const auto& needed = controller->NeededPlaneNumDic();
  // The two lookups are not alternatives: the second overwrites the first. For level 9, a count
  // stored under 7 replaces one stored under 9; with neither, the text stays empty.
  if (const auto* count = needed.Find(planeLevel)) SetText(_NeededPlaneNum, "x" + std::to_string(*count));
  if (const auto* count = needed.Find(planeLevel - 2)) SetText(_NeededPlaneNum, "x" + std::to_string(*count));
}

void ShopPlaneItem::UpdateInivalidBtnView() {
  widgets::Show(_MoneyLabel, false);
  widgets::Show(_VipCount, false);
  widgets::Show(_LevelBg, true);
  // Name and unlock level are masked, yet the level is still clamped below, because the silhouette
  // is picked by it.
  SetName("??????");
  SetText(_NeededPlaneNum, "");
  SetSprite(_CoinAdIcon, "lock");
  SetSprite(_ButtonSprite, "GrayBtn");
  SetText(_UnlockPlaneLevel, "?");
  SetButton(Tap::None, false, 1.0f);
  currentPlaneModel->UnlockLevel = std::min(currentPlaneModel->UnlockLevel, PlaneInfoCount());
  SetSprite(_LevelBg, PLANE_SPRITE_NAME + std::to_string(currentPlaneModel->UnlockLevel) + "_h");
}

// Shared gate of the three purchase taps. With no empty cell, or no position manager, it closes a
// toast already on screen before showing its own, so each failed tap brings up the message anew.
bool ShopPlaneItem::IsPositionEnough() {
  PositionManager* positions = InstanceManager::Instance().PositionManager();
  if (positions != nullptr && positions->HasEmptyPos()) return true;
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView)) GameUIUtils::OnCloseWindow(WindowID::WindowID_ToastView);
  ShowToast(NO_APRON_TOAST);
  return false;
}

void ShopPlaneItem::BuyPlane() {
  if (!IsPositionEnough()) return;
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  if (planes == nullptr || money == nullptr) return;
  // The price is read again at the tap, as the one in the model may date from the last redraw.
  if (!money->CurrentUserMoney().IsBiggerThan(planes->GetPlanePrice(planeLevel))) return;
  // The tip flag is cleared before the redraw: UpdateView then no longer sees the tip, and a free
  // offer for this level can take over the button.
  HideNewPlaneTip();
  UpdateView();
  SoundManager::Instance().PlayBuyPlaneClip();
  // Copied so that the tracking below names the level bought, even if the purchase causes this row
  // to be rebound.
  const int level = planeLevel;
  planes->BuyPlane(level, true, false);
  MSTaskManager::Instance().MSDoDailyBuyPlaneInShopTask();
  QoBehaviorEventHelper::TrackBuyPlaneMoney(level);
  QoBehaviorEventHelper::TrackFirstOperation("firsttime_buy_plane_money", level);
}

void ShopPlaneItem::BuyPlaneByDiamond() {
  const int cost = DiamondPrice();
  // Funds are tested before room, so the parking toast appears only to a player who could pay.
  if (CurrencyManager::Instance().DiamondCount() < cost || !IsPositionEnough()) return;
  const int level = planeLevel;
  CurrencyManager::Instance().MinusUserDiamond(
      "buy plane#" + std::to_string(level), cost, MinusDiamondReason::buy_plane_gems,
      [level] {
        SoundManager::Instance().PlayBuyPlaneClip();
        if (UserDataManager* planes = InstanceManager::Instance().UserDataManager()) planes->AddDiamondPlane(level);
        MSTaskManager::Instance().MSDoDailyBuyPlaneInShopTask();
        EventLogger::LogEventByScene("use_gems_for", "result", "Plane_" + std::to_string(level));
      },
      [] {
        if (GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView)) return;
        // The entrance is set before the window opens, so it is already in place when the window
        // appears.
        EntranceHelper::DiamondEntrance = GemsEntrance::planeshop;
        GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondShopView);
      },
      [level] {
        QoBehaviorEventHelper::TrackBuyPlaneGems(level);
        QoBehaviorEventHelper::TrackFirstOperation("firsttime_buy_plane_gems", level);
      });
}

void ShopPlaneItem::OnClickFreePlane() {
  if (!IsPositionEnough()) return;
  const int level = planeLevel;
  QoBehaviorEventHelper::TrackClickFreePlane("plane", level);
  // A second tap is still tracked but goes no further, because replacing the pending record would
  // lose track of the cell it holds.
  if (PendingVideo()) return;
  if (!VideoAdsManager::Instance().CanShowVideoAd(AdPlaceName::free_plane, false)) {
    // Up to this point nothing is reserved, so these early returns have nothing to undo. Unlike
    // the parking toast, this one does not replace a toast already showing.
    if (!GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView)) ShowToast(NO_VIDEO_TOAST);
    return;
  }
  const InstanceManager::ManagerContainer* board = InstanceManager::Instance().CurrentContainer();
  if (board == nullptr || !board->positionManager || !board->userDataManager) return;
  FreePlaneVideo video;
  video.ticket = NextTicket();
  video.level = level;
  video.cell = board->positionManager->GetPosition();
  video.positions = board->positionManager;
  video.planes = board->userDataManager;
  board->positionManager->RemoveEmptyPosition(video.cell);
  // The reservation is recorded before the video starts; an answer arriving during ShowVideo would
  // otherwise find no matching ticket and be handled as a late one.
  PendingVideo() = video;
  VideoAdsManager::Instance().ShowVideo(
      [video](AdResult result, OrvoVideoAdType network, const std::string& place, const std::string& placementId) {
        HandleAdResult(video, result, network, place, placementId);
      },
      AdPlaceName::free_plane,
      [level](const std::string& network, const std::string& placementId) {
        QoBehaviorEventHelper::TrackPlayVideoFreePlane(network, placementId, "plane", level);
      });
  HideNewPlaneTip();
}
