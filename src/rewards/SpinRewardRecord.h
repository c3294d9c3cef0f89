#pragma once

#include <cstdint>
#include <memory>

#include "foundation/tables/SpinDataModel.h"

class ObtainModel;
class PendingRewardLedger;

// A spin-wheel win from the moment its sector is drawn (with the diamond
// spend, or with the free spin used after the video) until it is settled, in
// the pending-reward ledger: {"sector": the won sector}. The wheel turns for
// 5 s before the result; a kill or a quit meanwhile keeps the spend, so the
// record settles the win at the next start as the result would have, without
// its windows.
class SpinRewardRecord {
 public:
  static constexpr const char* KIND = "spin";

  static void RegisterPayer(PendingRewardLedger& ledger);
  // A new record (inside the caller's flush hold); its id.
  static std::int64_t Write(const SpinDataModel& won);
  // The reward-obtained window's record of a win: "obtain_clock" for a time
  // warp, "obtain_diamond" for diamonds, "obtain_spin" for the queued kinds.
  static std::shared_ptr<ObtainModel> ObtainOf(const SpinDataModel& won);
  // Settles the win at its result, in one flush: the spin counter and the
  // queue take it and the daily task counts it; a time warp or diamonds then
  // go on to the returned reward window's record (the ledger record turns
  // into it), a queued kind's record is removed. The returned model is the
  // reward window's.
  static std::shared_ptr<ObtainModel> Settle(const SpinDataModel& won, std::int64_t recordId);
};
