#pragma once

class PendingRewardLedger;

// How the pending-reward ledger pays its own kinds of record without the
// reward windows: the reward-obtained window's rewards, the box window's
// rewards not granted yet, and plain coins and diamonds. Diamonds are
// account-wide and are paid on any board; everything else only on the
// record's own board. A record whose saved reward cannot be read, or of a
// reward-window kind that has no payment (ObtainKindTable), stays in the
// ledger unpaid (logged).
class PendingRewardPayment {
 public:
  static void RegisterPayers(PendingRewardLedger& ledger);
};
