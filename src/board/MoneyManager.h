#pragma once

#include <string>

#include "foundation/BigNumber.h"
#include "engine/core/Delegate.h"
#include "foundation/scene/InstanceManager.h"

// The coin ledger of one board: the coins owned and the coins earned over the
// board's lifetime. The per-scene container makes one per board and keeps it
// for the process; it reads and writes the keys of the board on screen.
//
// Every change is saved, then announced on the bus (CMD_MONEY_CHANGED, with
// CMD_MONEY_CHANGED_ANIM for an animated change, CMD_TOTAL_MONEY_CHANGED for
// the lifetime total). Coins arrive on every lap of every flying plane, so a
// gain is written at most once a second of game time: a gain within a second
// of the previous write stays in memory until the next write (a later gain,
// a spend, SavePendingMoney, or the start of any flush of the save store
// while this board is on screen). Spends and the lifetime total are written
// at once.
class MoneyManager {
 public:
  static constexpr float SAVE_TIME_INTERVAL = 1.0f;
  static constexpr double NEW_BOARD_COINS = 20000.0;

  // Reads the board's coins; a new board starts with 20,000 coins.
  MoneyManager();
  MoneyManager(const MoneyManager&) = delete;
  MoneyManager& operator=(const MoneyManager&) = delete;

  // The live balance: a caller that changes it copies it first.
  BigNumber& CurrentUserMoney() { return currentUserMoney; }
  BigNumber& TotalUserMoney() { return totalUserMoney; }

  // A negative amount is refused silently; 0 goes through like any gain.
  void AddUserMoney(const BigNumber& addMoney, bool isAnim);
  // Refused silently when the amount exceeds the coins owned; the whole
  // balance may be spent. The reason "BuyPlane" raises the plane-bought
  // callback of the game state.
  void MinusUserMoney(const BigNumber& minusMoney, const std::string& reason, bool isAnim);

  // Writes a gain still held back by the one-second throttle; the caller then
  // flushes the save store. Called when the app pauses or quits and before a
  // scene switch changes the active scene, so that the gain lands under this
  // board's key and survives the process being killed.
  void SavePendingMoney();

 private:
  void InitUserMoney();
  void SaveCurrentMoney();
  void WriteCurrentMoney();
  void AddTotalMoney(const BigNumber& addMoney);

  // The held-back gain goes to disk with every flush, but only under this
  // board's own keys: a flush made while another board is on screen leaves
  // it waiting.
  void SavePendingMoneyBeforeFlush();

  BigNumber currentUserMoney;
  BigNumber totalUserMoney;
  float saveTime = 0.0f;
  bool hasUnsavedGain = false;
  // The board whose keys this ledger reads and writes.
  InstanceManager::BoardKey board;
  engine::ScopedSubscription<void()> beforeFlush;
};
