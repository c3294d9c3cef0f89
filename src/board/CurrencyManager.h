#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board/MinusDiamondReason.h"
#include "foundation/Singleton.h"
#include "online/CurrencyModel.h"

// The diamond ledger: the player's account-wide diamond balance, and the log
// of every change that the backend reviews. Lives for the whole process.
//
// Every change is saved, recorded in the open change log and announced
// (CMD_DIAMOND_CHANGED; a gain first posts CMD_PREPARE_ADD_USER_DIAMOND).
// When the open log holds CurrencyLogEachItemCount records it is packaged
// and uploaded. The upload is a small state machine: idle (no package), a
// package waiting (saved, so it survives the process), and in flight. While
// a package is in flight no new one is made and records only accumulate; a
// failed upload leaves its package for the next trigger (a full log,
// sign-in, quit or the next start).
class CurrencyManager : public Singleton<CurrencyManager> {
 public:
  using MinusDiamondCallBack = std::function<void()>;

  static constexpr int RATEUS_ADD = 10;
  static constexpr int CLICK_TO_HELP_OTHER_ADD = 1;
  static constexpr const char* RECOVER_REASON = "recover user diamond";

  int DiamondCount() const;

  // A negative amount is ignored.
  void AddUserDiamond(const std::string& reason, int diamond, const std::string& reason_qo_track);
  // With a balance above 0 and at least the cost (the whole balance may be
  // spent): isEnough, the spend, then onSuccess. Otherwise onFail; with a
  // balance of 0 every cost fails, 0 included. Any callback may be empty.
  // A negative cost is a caller error: std::invalid_argument, nothing changed.
  void MinusUserDiamond(const std::string& reason, int costNum, MinusDiamondReason reason_qo_track,
                        const MinusDiamondCallBack& onSuccess, const MinusDiamondCallBack& onFail,
                        const MinusDiamondCallBack& isEnough);

  // Sends the waiting package, making one from the open log first when none
  // waits; nothing while an upload is in flight or without a backend user id.
  void UploadDiamondRecord();

  bool IsPackageUpLoad() const { return isPackageUpLoad; }
  const std::optional<CurrencyModel>& OpenLog() const { return diamondChangeActionsCache; }

 private:
  friend class foundation::BasicSingleton<CurrencyManager, foundation::GameSingletonFamily>;
  // Repairs a negative balance once per installation, opens the change log
  // and tries an upload.
  CurrencyManager();

  void SetDiamondCount(int count);
  // Reads the saved open log, or opens a new one when there is none or it
  // cannot be read.
  void InitCache();
  void OpenNewLog();
  void SaveOpenLog();
  bool MakePackage();
  void AddDiamondChangeRecordToCache(const std::string& reason, int change);

  std::optional<CurrencyModel> diamondChangeActionsCache;
  std::optional<CurrencyModel> diamondChangeActionsPackage;
  bool isPackageUpLoad = false;
};
