/*
 * Changes the saved diamond balance and keeps a record of each change for the backend. A gain or a
 * spend writes the balance, appends a record to the open log and saves that log; a log that has
 * grown long enough is closed into a package, which is read back from its saved text and sent. The
 * open log, the waiting package and the in-flight flag tie these steps together, and a successful
 * upload starts the next round.
 */
#include "board/CurrencyManager.h"

#include <stdexcept>

#include "board/BoardNeighbours.h"
#include "board/AppRun.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/CheckUserIDUtil.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/CommonDataManager.h"
#include "online/AnalyticsUserId.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

void Send(std::uint32_t id) { Varkel::NotificationController::Instance().SendNotification(id); }

void Call(const CurrencyManager::MinusDiamondCallBack& callback) {
  if (callback) callback();
}

// A saved change log, or none when the text is empty or not a change log.
std::optional<CurrencyModel> ReadLog(const std::string& text, const char* what) {
  // Empty text means that nothing was saved, so it gives none without the warning that unreadable
  // text gets.
  if (text.empty()) return std::nullopt;
  try {
    return CurrencyModel::FromJson(engine::JsonText::Parse(text));
  } catch (const engine::JsonError& error) {
    engine::Log::Warning(std::string("The saved diamond ") + what + " cannot be read and is replaced: " + error.what());
    return std::nullopt;
  }
}

// The event goes to outside services, so it names the player by the hashed
// form of the id only; without the salt setting it is not sent at all.
void ReportNegativeBalance(const std::string& userId) {
  std::string player;
  try {
    player = AnalyticsUserId::Of(userId);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("The negative diamond balance is not reported: ") + error.what());
    return;
  }
  BoardNeighbours& neighbours = BoardNeighbours::Current();
  neighbours.LogEventTotal("key_diamond_negative", "action", player);
  // Whether the install began on the running version tells new players from updated ones.
  const bool newVersion = AppRun::AppVersion() == CommonDataManager::Instance().VersionCode();
  neighbours.LogEventByScene("diamond_nagetive_user", newVersion ? "new_version" : "old_version", player);
}

}  // namespace

CurrencyManager::CurrencyManager() {
  CommonDataManager& common = CommonDataManager::Instance();
  if (!common.IsResetNegativeDiamond()) {
    // The mark is set even when the balance is not negative, so one that falls below 0 later is
    // not repaired here. A balance of -30 gets a gain of 30 and ends at 0.
    common.SetIsResetNegativeDiamond(true);
    const int balance = DiamondCount();
    if (balance < 0) AddUserDiamond(RECOVER_REASON, -balance, RECOVER_REASON);
  }
  InitCache();
  UploadDiamondRecord();
}

int CurrencyManager::DiamondCount() const { return CommonDataManager::Instance().DiamondCurrentCount(); }

void CurrencyManager::SetDiamondCount(int count) {
  CommonDataManager& common = CommonDataManager::Instance();
  common.SetDiamondCurrentCount(count);
  if (count < 0) ReportNegativeBalance(common.UserID());
}

void CurrencyManager::AddUserDiamond(const std::string& reason, int diamond, const std::string& reason_qo_track) {
  if (diamond < 0) return;
  CommonDataManager& common = CommonDataManager::Instance();
  // Listeners of this message can still read the old balance; by CMD_DIAMOND_CHANGED the new one
  // is set and recorded.
  Send(NotifyConst::CMD_PREPARE_ADD_USER_DIAMOND);
  SetDiamondCount(DiamondCount() + diamond);
  AddDiamondChangeRecordToCache(reason, diamond);
  Send(NotifyConst::CMD_DIAMOND_CHANGED);
  // A gain of 0 is still recorded and announced, but the two gain counters stay as they are.
  if (diamond > 0) {
    common.SetDiamondTempGainCount(common.DiamondTempGainCount() + diamond);
    common.SetDiamondTotalCount(common.DiamondTotalCount() + diamond);
  }
  BoardNeighbours::Current().TrackGemsChange("obtain_gems", diamond, reason_qo_track);
}

void CurrencyManager::MinusUserDiamond(const std::string& reason, int costNum, MinusDiamondReason reason_qo_track,
                                       const MinusDiamondCallBack& onSuccess, const MinusDiamondCallBack& onFail,
                                       const MinusDiamondCallBack& isEnough) {
  if (costNum < 0) throw std::invalid_argument("cost number must bigger than zero");
  const int balance = DiamondCount();
  if (balance <= 0 || balance < costNum) {
    Call(onFail);
    return;
  }
  Call(isEnough);
  // The new count comes from the balance read before isEnough ran, so that callback must not
  // change the balance. A balance of 30 and a cost of 30 leave 0; a cost of 31 has already gone to
  // onFail.
  SetDiamondCount(balance - costNum);
  AddDiamondChangeRecordToCache(reason, -costNum);
  Send(NotifyConst::CMD_DIAMOND_CHANGED);
  BoardNeighbours& neighbours = BoardNeighbours::Current();
  neighbours.MSDoDailyCostDimaondTask(costNum);
  neighbours.TrackGemsChange("reduce_gems", costNum, MinusDiamondReasonName(reason_qo_track));
  Call(onSuccess);
}

void CurrencyManager::InitCache() {
  if (diamondChangeActionsCache) return;
  diamondChangeActionsCache = ReadLog(CommonDataManager::Instance().DiamondChangeListCache(), "change log");
  if (!diamondChangeActionsCache) OpenNewLog();
}

// Log numbers continue the saved count: after a count of 4 this log is number 5. The log itself
// stays in memory until SaveOpenLog writes it.
void CurrencyManager::OpenNewLog() {
  CommonDataManager& common = CommonDataManager::Instance();
  const int logNumber = common.CurrencyLogCount() + 1;
  common.SetCurrencyLogCount(logNumber);
  CurrencyModel log;
  log.record_count = logNumber;
  log.user_id = common.UserID();
  log.app_origin_diamond = DiamondCount();
  log.upload_timestamp = Varkel::TimeUtils::GetCurrentUTCMilliSeconds();
  diamondChangeActionsCache = std::move(log);
}

void CurrencyManager::SaveOpenLog() {
  CommonDataManager::Instance().SetDiamondChangeListCache(engine::JsonText::Write(diamondChangeActionsCache->ToJson()));
}

void CurrencyManager::AddDiamondChangeRecordToCache(const std::string& reason, int change) {
  // The constructor's repair records its gain before the constructor reaches its own InitCache, so
  // the log may not be open yet.
  InitCache();
  CurrencyRecordAction record;
  record.reason = reason;
  record.diamond_count_change = change;
  record.record_timestamp = Varkel::TimeUtils::GetCurrentUTCMilliSeconds();
  diamondChangeActionsCache->record_list.push_back(std::move(record));
  SaveOpenLog();
  const int packageSize = CommonDataManager::Instance().CurrencyLogEachItemCount();
  // Records pile up during an upload, so the size can pass the limit: with a limit of 20, records
  // 21 and 22 each try again.
  if (static_cast<int>(diamondChangeActionsCache->record_list.size()) >= packageSize) UploadDiamondRecord();
}

bool CurrencyManager::MakePackage() {
  if (!diamondChangeActionsCache) return false;
  CurrencyModel& log = *diamondChangeActionsCache;
  // An empty log still makes a package when the balance has moved from its starting value without
  // a record.
  if (log.record_list.empty() && log.app_origin_diamond == DiamondCount()) return false;
  log.app_result_diamond = DiamondCount();
  // The package is saved before the open log is replaced, so a stop between the two writes leaves
  // the records in both places rather than in neither.
  CommonDataManager::Instance().SetDiamondChangePackageCache(engine::JsonText::Write(log.ToJson()));
  diamondChangeActionsPackage = log;
  OpenNewLog();
  SaveOpenLog();
  return true;
}

void CurrencyManager::UploadDiamondRecord() {
  if (isPackageUpLoad) return;
  CommonDataManager& common = CommonDataManager::Instance();
  // A saved package that cannot be read is cleared, and the next round makes a new one from the
  // open log or returns when there is nothing to send.
  while (true) {
    if (common.DiamondChangePackageCache().empty() && !MakePackage()) return;
    diamondChangeActionsPackage = ReadLog(common.DiamondChangePackageCache(), "upload package");
    if (diamondChangeActionsPackage) break;
    common.SetDiamondChangePackageCache("");
    isPackageUpLoad = false;
  }
  // Without a backend user id the client sends nothing and calls neither
  // callback, which would leave the upload marked in flight for good.
  if (CheckUserIDUtil::IsUserIDInValid()) return;

  isPackageUpLoad = true;
  BoardNeighbours::Current().UploadCurrencyLog(
      *diamondChangeActionsPackage,
      [this] {
        // Both the saved text and the flag must be cleared before the next call: the flag would
        // stop it at once, and the old text would be sent again. The chain ends when MakePackage
        // finds nothing to pack.
        CommonDataManager::Instance().SetDiamondChangePackageCache("");
        diamondChangeActionsPackage.reset();
        isPackageUpLoad = false;
        UploadDiamondRecord();
      },
      [this] { isPackageUpLoad = false; });
}
