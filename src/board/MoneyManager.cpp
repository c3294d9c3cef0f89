/*
 * Holds two sums: the coins that can be spent on this board and the total ever earned, which
 * spending does not reduce. Gains go through AddUserMoney, which saves the balance only at
 * intervals and marks it as unsaved in between; spending saves it at once. A handler called before
 * the save store flushes writes a gain still pending, so frequent small incomes need not each be
 * saved. Each change is announced by notifications that carry no amount.
 */
#include "board/MoneyManager.h"

#include <stdexcept>

#include "board/BoardNeighbours.h"
#include "board/GameStateManager.h"
#include "foundation/debug/DebugManager.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonText.h"
#include "engine/time/Time.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveDamage.h"
#include "foundation/scene/LevelManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

constexpr double kDebugNewBoardCoins = 100000000000.0;
constexpr int kDebugSavedBoardUnits = 8;

// Without a running engine there is no game time, so 0 is used instead of asking for it.
float GameTime() { return engine::Runtime::HasCurrent() ? static_cast<float>(engine::Time::ScaledTime()) : 0.0f; }

std::string Text(const BigNumber& number) { return engine::JsonText::Write(number.ToJson()); }

// The saved coins, or none when nothing or damage was saved.
std::optional<BigNumber> SavedCoins(const std::string& text, const char* key) {
  return SaveDamage::ReadJson(key, text, BigNumber::FromSavedAmount);
}

void Send(std::uint32_t id) { Varkel::NotificationController::Instance().SendNotification(id); }

}  // namespace

// The board is remembered because the selected level can change while this object still lives; the
// flush handler compares against it.
MoneyManager::MoneyManager() : board(InstanceManager::BoardOf(LevelManager::Instance().GetCurrentLevel())) {
  InitUserMoney();
  engine::Delegate<void()>& flushes = CustomPlayerPrefs::Instance().BeforeFlush();
  // The handler captures this, so the subscription is scoped: it ends with the member and cannot
  // call a destroyed manager.
  beforeFlush = engine::ScopedSubscription<void()>(flushes, flushes.Add([this] { SavePendingMoneyBeforeFlush(); }));
}

void MoneyManager::InitUserMoney() {
  NativeDataManager& saves = NativeDataManager::Instance();

  if (const auto total = SavedCoins(saves.TotalUserMoney(), "total_user_money_since_v130")) {
    totalUserMoney = *total;
  } else {
    totalUserMoney.SetNumber(0.0);
    // Goes through AddTotalMoney so that the fresh total is saved and announced as well.
    AddTotalMoney(BigNumber());
  }

  const auto current = SavedCoins(saves.CurrentUserMoney(), "current_user_money");
  if (!current) {
    currentUserMoney.SetNumber(0.0);
    currentUserMoney.Add(NEW_BOARD_COINS);
    // The starting coins count as earned, the debug coins below do not.
    totalUserMoney.Add(NEW_BOARD_COINS);
    if (DebugManager::Instance().MoneyDebug()) currentUserMoney.Add(kDebugNewBoardCoins);
    WriteCurrentMoney();
  } else {
    currentUserMoney = *current;
    // Added in memory on every load and not written here; the next save of the balance includes
    // it.
    if (DebugManager::Instance().MoneyDebug()) currentUserMoney.Add(BigNumber(1.0, kDebugSavedBoardUnits));
  }
}

void MoneyManager::AddUserMoney(const BigNumber& addMoney, bool isAnim) {
  // A negative amount is ignored without notice. Zero passes and still posts the notifications.
  if (addMoney.number < 0.0) return;
  currentUserMoney.Add(addMoney);
  // Set before SaveCurrentMoney, because a write there clears it; the other way round a saved
  // balance would still count as pending.
  hasUnsavedGain = true;
  SaveCurrentMoney();
  Send(NotifyConst::CMD_MONEY_CHANGED);
  if (isAnim) Send(NotifyConst::CMD_MONEY_CHANGED_ANIM);
  AddTotalMoney(addMoney);
}

void MoneyManager::MinusUserMoney(const BigNumber& minusMoney, const std::string& reason, bool isAnim) {
  BigNumber cost = minusMoney;
  // When the balance does not pass this test nothing is deducted or posted, and the caller gets no
  // result; it has to check beforehand if it needs to know.
  if (!currentUserMoney.IsBiggerThan(cost)) return;
  if (reason == "BuyPlane") GameStateManager::Instance().OnPurchasedPlaneAction.Invoke();
  currentUserMoney.Minus(cost);
  // Writes the whole balance, so gains still pending are saved along with the cost.
  WriteCurrentMoney();
  Send(NotifyConst::CMD_MONEY_CHANGED);
  if (isAnim) Send(NotifyConst::CMD_MONEY_CHANGED_ANIM);
}

void MoneyManager::SavePendingMoney() {
  if (hasUnsavedGain) WriteCurrentMoney();
}

void MoneyManager::SavePendingMoneyBeforeFlush() {
  // The save belongs to the board currently selected. Without the comparison a flush after a
  // switch would write this board's coins into another board's save.
  if (hasUnsavedGain && InstanceManager::BoardOf(LevelManager::Instance().GetCurrentLevel()) == board) {
    WriteCurrentMoney();
  }
}

void MoneyManager::SaveCurrentMoney() {
  const float now = GameTime();
  // A gain inside the interval stays in memory with hasUnsavedGain set, until a later gain, a cost
  // or a flush writes it. Only writes made from here restart the interval.
  if (now - saveTime <= SAVE_TIME_INTERVAL) return;
  WriteCurrentMoney();
  saveTime = now;
}

void MoneyManager::WriteCurrentMoney() {
  NativeDataManager::Instance().SetCurrentUserMoney(Text(currentUserMoney));
  hasUnsavedGain = false;
}

void MoneyManager::AddTotalMoney(const BigNumber& addMoney) {
  totalUserMoney.Add(addMoney);
  NativeDataManager::Instance().SetTotalUserMoney(Text(totalUserMoney));
  Send(NotifyConst::CMD_TOTAL_MONEY_CHANGED);
  BigNumber amount = addMoney;
  BigNumber one(1.0, 0);
  // A gain of 0.5 is added, saved and announced above, but only amounts bigger than one are passed
  // on to the neighbours.
  if (amount.IsBiggerThan(one)) BoardNeighbours::Current().TotalEarningsChange();
}
