#pragma once

#include <cstdint>

class PendingRewardLedger;

// The granted free upgrade of a bought plane, kept in the pending-reward
// ledger from the grant until the offer window puts the upgraded plane on
// its reserved cell: {"cell": int, "level": int}. A record an earlier
// process left puts a plane of that level on that cell of its board.
class FreeUpgradeRecord {
 public:
  static constexpr const char* KIND = "free_upgrade";

  static void RegisterPayer(PendingRewardLedger& ledger);
  // A new record (inside the caller's flush hold); its id.
  static std::int64_t Write(int cell, int level);
  // Puts the plane of that level on the cell, replacing the one there.
  static void PlacePlane(int cell, int level);
};
