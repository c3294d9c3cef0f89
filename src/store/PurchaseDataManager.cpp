/*
 * Keeps the purchase state between the store, the save data and the backend. A purchase is written
 * to the pending list first; completing it takes it off the list, remembers its order id and then
 * grants the goods. Records left by an earlier run are loaded at construction but completed only
 * by the first InitPurchase. Membership changes go through OnSubscribeSuccess and
 * OnSubscribeCancel, which save the VIP flag, report to the backend and notify the views. The
 * catalogue and purchase clicks are passed on to the product manager.
 */
#include "store/PurchaseDataManager.h"

#include <algorithm>

#include "board/GameStateManager.h"
#include "board/PositionManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/routine/MainThread.h"
#include "foundation/CommonExtensions.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "online/Client.h"
#include "online/EventLogger.h"
#include "store/MembershipManager.h"
#include "store/PurchaseReleaseManager.h"
#include "rewards/RewardDiamondConst.h"
#include "store/PurchaseRewardWindows.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

PurchaseDataManager::PurchaseDataManager()
    : vipBonusModel(VIPBonusModel::DefaultInstance()), purchaseManager(std::make_unique<PurchaseReleaseManager>()) {
  // Only reads the list; completing a record opens windows and reaches the board, which has to
  // wait for InitPurchase.
  LoadIapRecords();
  checkInSuccess = [](const OrvoNetwork::CheckInOutput&) {
    {
      // The day's check-in is paid once by the backend: its reward is on
      // disk before the player collects it.
      SaveFlushHold hold;
      PurchaseRewardWindows::ShowDiamonds(RewardDiamondConst::VIP_CHECK_IN, kCheckInDiamonds,
                                          AddDiamondReason::vip_reward);
      ForceFlush();
    }
    EventLogger::LogEventByScene("vip_sign_in", "action", "times");
  };
  // A failed check-in pays nothing and is not repeated from here.
  checkInFail = [](OrvoNetwork::ErrorState, std::int32_t, const std::string&) {};
}

// Memory goes back to its starting values while the save data stays, so LoadIapRecords finds what
// the previous run left.
void PurchaseDataManager::RestartForTesting() {
  vipBonusModel = VIPBonusModel::DefaultInstance();
  purchaseManager = std::make_unique<PurchaseReleaseManager>();
  unHandledProductList.clear();
  initialized = false;
  pendingRecordsChecked = false;
  LoadIapRecords();
}

void PurchaseDataManager::ForceFlush() { CustomPlayerPrefs::Instance().SaveToDisk(true); }

bool PurchaseDataManager::IsVip() const { return CommonDataManager::Instance().IsVip(); }

bool PurchaseDataManager::NOAds() const { return CommonDataManager::Instance().NOAds(); }

std::string PurchaseDataManager::VIPSubscriptionID() const { return purchaseManager->VIPSubscriptionID(); }
std::shared_ptr<BasePurchaseItem> PurchaseDataManager::VIPSubscription() const {
  return purchaseManager->VIPSubscription();
}
std::vector<std::shared_ptr<DiamondPurchaseItem>> PurchaseDataManager::DiamondPurchaseItems() const {
  return purchaseManager->DiamondPurchaseItems();
}
std::vector<std::shared_ptr<LimitedPurchaseItem>> PurchaseDataManager::LimitedPurchaseItems() const {
  return purchaseManager->LimitedPurchaseItems();
}
std::shared_ptr<::UnadvertisedPurchaseItem> PurchaseDataManager::UnadvertisedPurchaseItem() const {
  return purchaseManager->UnadvertisedPurchaseItem();
}
void PurchaseDataManager::OnPurchaseClicked(const std::string& productId) {
  purchaseManager->OnPurchaseClicked(productId);
}

void PurchaseDataManager::InitPurchase() {
  // Checked once per run, so a repeated InitPurchase only starts the product manager again.
  // Completing old records before the store starts means their order ids are already marked if the
  // store delivers them again.
  if (!pendingRecordsChecked) {
    pendingRecordsChecked = true;
    CheckIapRecord();
  }
  purchaseManager->Init();
}

void PurchaseDataManager::ParseVipConfig(const std::string& text) {
  try {
    const engine::Json json = engine::JsonText::Parse(text);
    if (!CommonExtensions::ContainsKey(json, VIP)) return;
    // The parse finishes before the assignment, so a block that throws leaves the former values in
    // force and no notification is sent.
    vipBonusModel = VIPBonusModel::ParseRemoteConfig(json[VIP]);
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("The remote VIP bonus does not read; the VIP bonus values stay: ") + error.what());
    return;
  }
  UpdateSubscribeView();
}

void PurchaseDataManager::OnInitCompleted(bool isSuccess) {
  // Set before the notifications, so that a view asking VipPurchaseReady in answer sees the new
  // state. A failed start is announced too.
  initialized = isSuccess;
  UpdateSubscribeView();
  UpdateDiamondIAPView();
  CheckDailyVIP();
}

void PurchaseDataManager::CheckDailyVIP() { MembershipManager::Instance().CheckMembershipVidew(); }

void PurchaseDataManager::OnSubscribeSuccess() {
  CommonDataManager& saved = CommonDataManager::Instance();
  // The flag is set only when the backend confirms a report, so an unconfirmed one is sent again
  // here, even for a player who is a VIP already.
  if (!saved.IsUserVipStateUpdated()) UpdateVIPState(IS_VIP);
  if (!saved.IsVip()) {
    // Has to come before VIPCheckIn, which returns at once for a player who is not a VIP. It also
    // makes a second call skip this block, so the membership's start is handled once.
    saved.SetIsVip(true);
    ForceFlush();
    VIPCheckIn();
    saved.SetIsResetVIPPlanePrice(true);
    saved.SetIsVipCompensationPaid(true);
    // Without a board there is no position manager, and the extra position is not added here.
    if (::PositionManager* positions = InstanceManager::Instance().PositionManager()) positions->AddSubscibePos();
    UpdateVIPState(IS_VIP);
    UpdateSubscribeView();
  }
  LogUserVIP();
}

void PurchaseDataManager::OnSubscribeCancel() {
  if (!CommonDataManager::Instance().IsUserVipStateUpdated()) UpdateVIPState(IS_NOT_VIP);
  // Posted to the queue because the routine waits; IsVip stays true until the delay is over.
  if (IsVip()) engine::MainThread::Post(CancelMembership());
}

engine::Routine PurchaseDataManager::CancelMembership() {
  co_await engine::WaitForSeconds{kMembershipEndDelaySeconds};
  CommonDataManager::Instance().SetIsVip(false);
  ForceFlush();
  if (::PositionManager* positions = InstanceManager::Instance().PositionManager()) positions->RemoveSubscibePos();
  UpdateVIPState(IS_NOT_VIP);
  UpdateSubscribeView();
  if (GameStateManager::Instance().isSubOpen) GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_VIPCancelView);
}

void PurchaseDataManager::UpdateVIPState(std::int32_t level) {
  // Cleared before the request and set again only by its success. A failure, or a run that ends
  // before the answer, leaves it cleared, so the next subscription callback reports again.
  CommonDataManager::Instance().SetIsUserVipStateUpdated(false);
  OrvoNetwork::Client::UpdateUserVipStatus(
      level, [](const OrvoNetwork::UpdateVIPOutput&) { CommonDataManager::Instance().SetIsUserVipStateUpdated(true); },
      [](OrvoNetwork::ErrorState, std::int32_t, const std::string&) {});
}

void PurchaseDataManager::VIPCheckIn() {
  if (!IsVip()) return;
  OrvoNetwork::Client::VIPCheckIn(checkInSuccess, checkInFail);
}

void PurchaseDataManager::LogUserVIP() {
  CommonDataManager& saved = CommonDataManager::Instance();
  if (!IsVip() || saved.IsVIPUserLogged()) return;
  // Saved before the event is sent, so later calls for the same save data log nothing.
  saved.SetIsVIPUserLogged(true);
  EventLogger::LogEventValue("vip_player_number", "action", "number", 1);
}

void PurchaseDataManager::UpdateSubscribeView() {
  auto& bus = Varkel::NotificationController::Instance();
  bus.SendNotification(NotifyConst::CMD_VIP_STATUS_CHANGE);
  bus.SendNotification(NotifyConst::CMD_PROFIT_MULTIFY_CHANGED);
  bus.SendNotification(NotifyConst::CMD_SPEED_MULTIFY_CHANGED);
}

void PurchaseDataManager::UpdateDiamondIAPView() {
  auto& bus = Varkel::NotificationController::Instance();
  bus.SendNotification(NotifyConst::CMD_DIAMOND_INITED);
  bus.SendNotification(NotifyConst::CMD_PROFIT_MULTIFY_CHANGED);
  bus.SendNotification(NotifyConst::CMD_SPEED_MULTIFY_CHANGED);
}

void PurchaseDataManager::LoadIapRecords() {
  CommonDataManager& saved = CommonDataManager::Instance();
  // Read past the typed getter: a text that does not read must be kept.
  const std::string text = saved.GetValue("key_unhandled_iap_record", std::string(), true, true);
  if (text.empty()) return;
  try {
    const engine::Json list = engine::JsonText::Parse(text);
    if (!list.is_array()) throw std::runtime_error("not a JSON list");
    std::vector<IadRecordModel> records;
    // Built in a local list: if the third of three entries throws, the first two are dropped with
    // it and the whole text goes to the handler below.
    for (const engine::Json& entry : list) records.push_back(IadRecordModel::FromJson(entry));
    unHandledProductList = std::move(records);
  } catch (const std::exception& error) {
    // Kept aside whole, so that no later write of the list loses a purchase.
    engine::Log::Error(std::string("The saved pending purchases do not read (") + error.what() +
                       "); they are kept under key_unhandled_iap_record_unreadable and the list starts empty");
    // Spans both writes, so that the emptied list does not reach the disk without the copy.
    SaveFlushHold hold;
    saved.SetUnHandledIapRecordUnreadable(text);
    saved.SetUnHandledIapRecord("");
    ForceFlush();
  }
}

// Writes the whole list anew after each change and flushes it.
void PurchaseDataManager::SaveIapRecords() {
  engine::Json list = engine::Json::array();
  for (const IadRecordModel& record : unHandledProductList) list.push_back(record.ToJson());
  CommonDataManager::Instance().SetUnHandledIapRecord(engine::JsonText::Write(list));
  ForceFlush();
}

void PurchaseDataManager::AddIapRecord(const std::shared_ptr<platform::Product>& product,
                                       const std::shared_ptr<BasePurchaseItem>& row) {
  unHandledProductList.push_back({product, row});
  SaveIapRecords();
}

// Matches by product id, not by order id. With two pending records of d1, orders A and B, a call
// for d1 removes and marks A, then CheckIapRecord completes B. When nothing matches, the list is
// still saved and the next record still completed.
void PurchaseDataManager::RemoveIapRecord(const std::shared_ptr<platform::Product>& product,
                                          const std::shared_ptr<BasePurchaseItem>&) {
  const auto found = std::find_if(unHandledProductList.begin(), unHandledProductList.end(), [&](const auto& record) {
    return record.Product->definition.id == product->definition.id;
  });
  if (found != unHandledProductList.end()) {
    // Takes the order id from the stored record, before erase makes the iterator invalid.
    MarkOrderGranted(found->Product->transactionID);
    unHandledProductList.erase(found);
  }
  SaveIapRecords();
  CheckIapRecord();
}

// Completes the front record; CompletePurchase calls RemoveIapRecord, which comes back here for
// the next one. The chain ends when the list is empty, so one call works through all records.
void PurchaseDataManager::CheckIapRecord() {
  if (unHandledProductList.empty()) return;
  // A copy, because CompletePurchase erases the front element while still using its row and
  // product.
  const IadRecordModel first = unHandledProductList.front();
  // The removal, the granted order and the goods reach the disk together.
  SaveFlushHold hold;
  OrvoNetwork::Client::CompletePurchase(first.BasePurchaseItem, first.Product);
  ForceFlush();
}

// An empty id is never counted as granted. The parse is told not to throw, so a saved text that
// does not read gives false.
bool PurchaseDataManager::IsOrderGranted(const std::string& orderId) const {
  if (orderId.empty()) return false;
  const std::string text = CommonDataManager::Instance().GrantedStoreOrders();
  const engine::Json list = text.empty() ? engine::Json::array() : engine::Json::parse(text, nullptr, false);
  if (!list.is_array()) return false;
  return std::any_of(list.begin(), list.end(), [&](const engine::Json& id) { return id.is_string() && id == orderId; });
}

void PurchaseDataManager::MarkOrderGranted(const std::string& orderId) {
  if (orderId.empty() || IsOrderGranted(orderId)) return;
  const std::string text = CommonDataManager::Instance().GrantedStoreOrders();
  engine::Json list = text.empty() ? engine::Json::array() : engine::Json::parse(text, nullptr, false);
  // A saved text that is not a list is replaced by a new one, so this order is still remembered.
  if (!list.is_array()) list = engine::Json::array();
  // New ids go to the end, so trimming from the front drops the oldest: at 200 kept ids, one more
  // makes 201 and the first is erased.
  list.push_back(orderId);
  while (list.size() > kGrantedOrdersKept) list.erase(list.begin());
  CommonDataManager::Instance().SetGrantedStoreOrders(engine::JsonText::Write(list));
  ForceFlush();
}
