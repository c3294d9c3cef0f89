#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "foundation/Singleton.h"
#include "rewards/PendingRewardRecord.h"

class ObtainModel;
class OpenBoxModels;

// The one ledger of rewards that are earned but not yet paid: a reward
// window pays later than the tap that spent or claimed for it, and a kill,
// a crash or a quit in between must neither lose the reward nor pay it
// twice. All records live as JSON under one account-wide key.
//
// The rules every reward window keeps:
//  - the opener writes the record inside the same flush hold as its spend or
//    claim (SaveFlushHold), so both reach the disk together: WriteObtain or
//    WriteBox on the window's record, then the window request (a request
//    without a record gets one when it is made);
//  - the window pays from the record at its moment and removes it in the
//    same flush (Remove inside a hold with the grant);
//  - a window ended before its moment (a close-all, a scene switch) or a
//    request dropped from the queue pays the record at once, without the
//    animation windows (PayNow);
//  - when a board's data has been built, PayLeftBehind pays what an earlier
//    process left: the records of that board, and account-wide goods
//    (diamonds) of any board. Records written by this process are left to
//    their windows.
// Each write requests a forced flush (held back to the end of a hold).
//
// A saved ledger that cannot be read is reported (the player is told, as for
// any damaged saved value), its text is kept under a second key and the
// ledger starts empty; single entries that cannot be read stay in the
// ledger as they are and are never paid. Main thread only.
class PendingRewardLedger : public Singleton<PendingRewardLedger> {
 public:
  // Pays what it can of a record on the board on screen, without windows;
  // `onItsBoard` tells whether that is the record's own board. It returns
  // true when nothing is left to pay; what is left stays in record.payload.
  using Payer = std::function<bool(PendingRewardRecord& record, bool onItsBoard)>;
  void SetPayer(const std::string& kind, Payer payer);

  // A new record of the board on screen; its id (never 0).
  std::int64_t Write(const std::string& kind, engine::Json payload);
  // The record of a reward-obtained window's reward, its id kept in the
  // model; nothing (0) for a kind this window grants nothing of, or when
  // the model has its record already.
  std::int64_t WriteObtain(ObtainModel& model);
  // The record of a box's rewards, its id kept in the box; nothing (0) for
  // an empty box or one that has its record already.
  std::int64_t WriteBox(OpenBoxModels& box);
  std::optional<PendingRewardRecord> Find(std::int64_t id) const;
  // Saves a changed record under its id (nothing when it was removed).
  void Replace(const PendingRewardRecord& record);
  // Removes a paid record; an id not in the ledger is ignored.
  void Remove(std::int64_t id);
  // A box record's first reward was granted: removes it (and the record
  // with its last reward).
  void RemoveFirstBoxReward(std::int64_t id);
  // Pays the record now without windows and removes what was paid, in one
  // flush. False when nothing was there to pay (already paid, or it waits for
  // its board).
  bool PayNow(std::int64_t id);
  // Pays the records an earlier process left; the number of records of
  // which anything was paid.
  int PayLeftBehind();

  // The readable records, oldest first.
  std::vector<PendingRewardRecord> Records() const;

  // Tests: forgets which records this process wrote, as a new process would.
  void ForgetWrittenRecordsForTesting() { writtenHere.clear(); }

 private:
  friend class foundation::BasicSingleton<PendingRewardLedger, foundation::GameSingletonFamily>;
  PendingRewardLedger();

  struct Stored {
    std::int64_t nextId = 1;
    std::vector<engine::Json> entries;
  };
  Stored Load() const;
  void Save(const Stored& stored) const;
  // Moves an unreadable saved ledger aside and starts an empty one.
  void SetAside(const std::string& text, const std::string& problem) const;
  // Pays one record inside the caller's flush hold; whether anything was paid.
  bool Pay(PendingRewardRecord& record);

  std::map<std::string, Payer> payers;
  std::set<std::int64_t> writtenHere;
};
