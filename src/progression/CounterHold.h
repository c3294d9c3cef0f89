#pragma once

#include "foundation/BigNumber.h"

// Coins and diamonds already in the balance that the HUD counters do not show
// yet. A level's rewards are granted and saved the moment the level is
// reached, but the player is meant to see them arrive with the level-up
// window's showers: the grant holds its amounts here, and the coin and diamond
// showers let them go, so the counters count up while the coins fall.
//
// Display only: the balance and the saves never read it, and it lives in
// memory, so after a kill the counters show the whole saved balance. Main
// thread only.
class CounterHold {
 public:
  static void HoldCoins(const BigNumber& coins);
  static void HoldDiamonds(int diamonds);

  // The balance less what is held, never below zero.
  static BigNumber ShownCoins(const BigNumber& balance);
  static int ShownDiamonds(int balance);

  // Let the held amount go; the counters hear of it as of any animated gain.
  // Nothing is announced when nothing was held.
  static void ReleaseCoins();
  static void ReleaseDiamonds();

  static bool HoldsCoins();
  static int HeldDiamonds();
};
