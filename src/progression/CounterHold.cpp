/*
 * Keeps one shared pair of held amounts that the counters subtract from the balance. Repeated
 * holds add up, and a release clears the whole amount before announcing it.
 */
#include "progression/CounterHold.h"

#include <algorithm>

#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

struct Held {
  BigNumber coins;
  int diamonds = 0;
};

Held& Amounts() {
  static Held held;
  return held;
}

}  // namespace

void CounterHold::HoldCoins(const BigNumber& coins) { Amounts().coins.Add(coins); }

// A negative count is taken as 0, so a hold cannot raise the shown number above the balance.
void CounterHold::HoldDiamonds(int diamonds) { Amounts().diamonds += std::max(diamonds, 0); }

BigNumber CounterHold::ShownCoins(const BigNumber& balance) {
  BigNumber shown;
  shown.SetNumber(balance);
  if (HoldsCoins()) shown.Minus(Amounts().coins);
  return shown;
}

// A balance of 5 with 8 held shows 0.
int CounterHold::ShownDiamonds(int balance) { return std::max(balance - Amounts().diamonds, 0); }

void CounterHold::ReleaseCoins() {
  if (!HoldsCoins()) return;
  // Cleared before the notification, so a listener that asks for ShownCoins gets the full balance.
  Amounts().coins = BigNumber();
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_MONEY_CHANGED_ANIM);
}

void CounterHold::ReleaseDiamonds() {
  if (Amounts().diamonds == 0) return;
  Amounts().diamonds = 0;
  Varkel::NotificationController& bus = Varkel::NotificationController::Instance();
  // Must go first: DiamondBtn animates a change if this message has prepared it.
  bus.SendNotification(NotifyConst::CMD_PREPARE_ADD_USER_DIAMOND);
  bus.SendNotification(NotifyConst::CMD_DIAMOND_CHANGED);
}

bool CounterHold::HoldsCoins() { return Amounts().coins.number > 0.0; }

int CounterHold::HeldDiamonds() { return Amounts().diamonds; }
