/*
 * Turns the payload of a saved record into grants, with one payer function for each kind
 * registered here. A payer returns true when the record is finished and false when something must
 * wait; the ledger then removes, shortens or keeps the record. A payload that cannot be read
 * leaves by an exception, which the ledger logs.
 */
#include "rewards/PendingRewardPayment.h"

#include <memory>
#include <string>

#include "foundation/BigNumber.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "rewards/FreeUpgradeRecord.h"
#include "rewards/ObtainKindTable.h"
#include "rewards/ObtainRecordJson.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/RewardGrant.h"
#include "rewards/SpinRewardRecord.h"

namespace {

using engine::Json;
using engine::JsonRead;

constexpr const char* kBoxDiamondTrack = "airdrop_reward";
// No window shows these coins arriving: the coin counter counts them up
// itself, as for any animated gain.
constexpr bool kCounterShowsCoins = true;

// A kind without a payment is refused, never answered "paid": its record
// stays in the ledger for a game that knows it.
bool PayObtain(PendingRewardRecord& record, bool onItsBoard) {
  const std::string key = JsonRead::Field<std::string>(record.payload, "obtain");
  const ObtainKind* kind = ObtainKindTable::Find(key);
  // This check comes before the board check, so an unpayable kind is logged on whichever board it
  // is met.
  if (kind == nullptr || !kind->GrantsSomething()) {
    engine::Log::Error("The pending reward " + std::to_string(record.id) + " is a reward of the kind \"" + key +
                       "\", which nothing pays; it stays in the ledger unpaid");
    return false;
  }
  // Waiting for the right board is normal and is not logged.
  if (!onItsBoard && !kind->paidOnAnyBoard) return false;
  kind->pay(*ObtainRecordJson::FromJson(record.payload));
  return true;
}

// On the record's own board each reward is granted and the list ends empty. Elsewhere only
// diamonds are granted: coins, diamonds and a card become coins and a card, in the same order.
bool PayBox(PendingRewardRecord& record, bool onItsBoard) {
  Json rewards = JsonRead::Field<Json>(record.payload, "rewards");
  if (!rewards.is_array()) throw engine::JsonError("\"rewards\": not a list");
  Json left = Json::array();
  for (const Json& entry : rewards) {
    const MSRewardInfoModel reward = MSRewardInfoModel::FromJson(entry);
    if (onItsBoard || reward.IsDiamonds()) {
      RewardGrant::BoxReward(reward, kBoxDiamondTrack);
    } else {
      left.push_back(entry);
    }
  }
  // Written back even when the result is false, since the ledger finds a part payment by comparing
  // payloads.
  record.payload["rewards"] = left;
  return left.empty();
}

bool PayCoins(PendingRewardRecord& record, bool onItsBoard) {
  // The payload stays untouched, so the ledger sees that nothing was paid and keeps the record.
  if (!onItsBoard) return false;
  RewardGrant::Coins(BigNumber::FromJson(JsonRead::Field<Json>(record.payload, "coins")), kCounterShowsCoins);
  return true;
}

bool PayDiamonds(PendingRewardRecord& record, bool /*onItsBoard*/) {
  // All three members are read before the grant is called, so a missing one throws before any
  // diamonds are added.
  RewardGrant::Diamonds(JsonRead::Field<std::string>(record.payload, "reason"),
                        JsonRead::Field<int>(record.payload, "count"),
                        JsonRead::Field<std::string>(record.payload, "track"));
  return true;
}

}  // namespace

void PendingRewardPayment::RegisterPayers(PendingRewardLedger& ledger) {
  ledger.SetPayer(PendingRewardRecord::KIND_OBTAIN, PayObtain);
  ledger.SetPayer(PendingRewardRecord::KIND_BOX, PayBox);
  ledger.SetPayer(PendingRewardRecord::KIND_COINS, PayCoins);
  ledger.SetPayer(PendingRewardRecord::KIND_DIAMONDS, PayDiamonds);
  // These two kinds bring their own payers, which go into the same table by kind.
  FreeUpgradeRecord::RegisterPayer(ledger);
  SpinRewardRecord::RegisterPayer(ledger);
}
