/*
 * Keeps unpaid rewards as raw JSON entries and pays them through a payer chosen by the record's
 * kind. Operations load the stored text anew, and those that change it save it whole, so no record
 * is cached between calls; the members hold only the payers and the ids this process wrote. Write
 * and its two wrappers add records, while Find, Replace and Remove work by id. PayNow and
 * PayLeftBehind run Pay inside a flush hold, which covers both the grant and the change to the
 * ledger.
 */
#include "rewards/PendingRewardLedger.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/SaveDamage.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "rewards/ObtainModel.h"
#include "rewards/ObtainRecordJson.h"
#include "rewards/OpenBoxModels.h"
#include "rewards/PendingRewardPayment.h"

namespace {

constexpr const char* kLedgerKey = "pending_reward_records";

InstanceManager::BoardKey BoardOnScreen() {
  return InstanceManager::BoardOf(LevelManager::Instance().GetCurrentLevel());
}

// Reads the id alone and without throwing, so an entry can be matched even when the rest of it is
// unreadable. An id that is not a whole number, such as 5.5 or a quoted "5", gives nothing and
// matches no record.
std::optional<std::int64_t> IdOf(const engine::Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  auto it = entry.find("id");
  if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<std::int64_t>();
}

// Turns a JsonError into an empty result, so one bad entry does not end a scan over the others.
std::optional<PendingRewardRecord> Readable(const engine::Json& entry) {
  try {
    return PendingRewardRecord::FromJson(entry);
  } catch (const engine::JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

// Passes itself by reference, so the payers are in place before a record can be paid.
PendingRewardLedger::PendingRewardLedger() { PendingRewardPayment::RegisterPayers(*this); }

void PendingRewardLedger::SetPayer(const std::string& kind, Payer payer) { payers[kind] = std::move(payer); }

PendingRewardLedger::Stored PendingRewardLedger::Load() const {
  const std::string text = CommonDataManager::Instance().PendingRewardRecords();
  Stored stored;
  if (text.empty()) return stored;
  std::string problem;
  const std::optional<engine::Json> json = engine::JsonText::TryParse(text, &problem);
  try {
    // Text that is not JSON is thrown into the same handler as a missing or mistyped member, so
    // all of these end in SetAside. A read can therefore also write to the save.
    if (!json) throw engine::JsonError("not JSON (" + problem + ")");
    stored.nextId = engine::JsonRead::Field<std::int64_t>(*json, "next_id");
    const engine::Json records = engine::JsonRead::Field<engine::Json>(*json, "records");
    if (!records.is_array()) throw engine::JsonError("\"records\": not a list");
    for (const engine::Json& entry : records) stored.entries.push_back(entry);
  } catch (const engine::JsonError& error) {
    SetAside(text, error.what());
    // Entries collected before the failure are dropped, because the whole text has just been set
    // aside.
    return Stored{};
  }
  return stored;
}

void PendingRewardLedger::SetAside(const std::string& text, const std::string& problem) const {
  CommonDataManager& data = CommonDataManager::Instance();
  const std::string kept = data.PendingRewardRecordsUnreadable();
  // Text kept from earlier damage stays in front, parted by a line break, instead of being
  // overwritten.
  data.SetPendingRewardRecordsUnreadable(kept.empty() ? text : kept + "\n" + text);
  // Clearing the main key makes the next Load return an empty ledger rather than report the same
  // text again.
  data.SetPendingRewardRecords("");
  SaveDamage::UnreadableValue(kLedgerKey, problem + "; the text is kept under pending_reward_records_unreadable");
  CustomPlayerPrefs::Instance().SaveToDisk(true);
}

void PendingRewardLedger::Save(const Stored& stored) const {
  engine::Json json = engine::Json::object();
  json["next_id"] = stored.nextId;
  json["records"] = engine::Json::array();
  for (const engine::Json& entry : stored.entries) json["records"].push_back(entry);
  // With no entries left an empty string is stored, which drops next_id too, so the next record
  // starts again from id 1.
  CommonDataManager::Instance().SetPendingRewardRecords(stored.entries.empty() ? std::string()
                                                                                : engine::JsonText::Write(json));
  CustomPlayerPrefs::Instance().SaveToDisk(true);
}

std::int64_t PendingRewardLedger::Write(const std::string& kind, engine::Json payload) {
  Stored stored = Load();
  PendingRewardRecord record;
  // Ids start at 1 because 0 means "no record" in the models. A stored next_id of 7 gives this
  // record 7 and saves 8; a stored 0 or less gives 1.
  record.id = stored.nextId < 1 ? 1 : stored.nextId;
  record.board = BoardOnScreen();
  record.kind = kind;
  record.payload = std::move(payload);
  stored.nextId = record.id + 1;
  stored.entries.push_back(record.ToJson());
  Save(stored);
  // From here on PayLeftBehind passes this record over; PayNow can still pay it.
  writtenHere.insert(record.id);
  return record.id;
}

std::int64_t PendingRewardLedger::WriteObtain(ObtainModel& model) {
  // A nonzero id marks a model already recorded, so the show-request handler can call this again
  // after the opener did without a second record.
  if (model.pendingRewardId != 0) return 0;
  std::optional<engine::Json> reward = ObtainRecordJson::ToJson(model);
  if (!reward) return 0;
  model.pendingRewardId = Write(PendingRewardRecord::KIND_OBTAIN, std::move(*reward));
  return model.pendingRewardId;
}

std::int64_t PendingRewardLedger::WriteBox(OpenBoxModels& box) {
  if (box.pendingRewardId != 0 || box.Models().empty()) return 0;
  engine::Json rewards = engine::Json::array();
  // The order of the box's rewards is kept, and RemoveFirstBoxReward relies on it: rewards must be
  // granted from the front.
  for (const MSRewardInfoModel& reward : box.Models()) rewards.push_back(reward.ToJson());
  box.pendingRewardId = Write(PendingRewardRecord::KIND_BOX, engine::Json{{"rewards", rewards}});
  return box.pendingRewardId;
}

std::optional<PendingRewardRecord> PendingRewardLedger::Find(std::int64_t id) const {
  for (const engine::Json& entry : Load().entries) {
    if (IdOf(entry) == id) return Readable(entry);
  }
  return std::nullopt;
}

void PendingRewardLedger::Replace(const PendingRewardRecord& record) {
  Stored stored = Load();
  for (engine::Json& entry : stored.entries) {
    if (IdOf(entry) != record.id) continue;
    // The entry keeps its place in the list, and the others are written back as loaded, unreadable
    // ones included.
    entry = record.ToJson();
    Save(stored);
    return;
  }
}

void PendingRewardLedger::Remove(std::int64_t id) {
  Stored stored = Load();
  const std::size_t before = stored.entries.size();
  std::erase_if(stored.entries, [id](const engine::Json& entry) { return IdOf(entry) == id; });
  // An unknown id changes nothing and so causes no save.
  if (stored.entries.size() != before) Save(stored);
}

void PendingRewardLedger::RemoveFirstBoxReward(std::int64_t id) {
  std::optional<PendingRewardRecord> record = Find(id);
  if (!record || record->kind != PendingRewardRecord::KIND_BOX) return;
  engine::Json& rewards = record->payload["rewards"];
  // A box of three rewards shrinks to two, then one; the third call empties the list and removes
  // the whole record.
  if (rewards.is_array() && !rewards.empty()) rewards.erase(rewards.begin());
  if (!rewards.is_array() || rewards.empty()) {
    Remove(id);
  } else {
    Replace(*record);
  }
}

bool PendingRewardLedger::Pay(PendingRewardRecord& record) {
  auto payer = payers.find(record.kind);
  if (payer == payers.end()) {
    engine::Log::Error("The pending reward " + std::to_string(record.id) + " is of the kind \"" + record.kind +
                       "\", which nothing pays; it stays in the ledger");
    return false;
  }
  // Without a current container no record counts as being on its board, even if the level matches.
  const bool onItsBoard = InstanceManager::Instance().CurrentContainer() != nullptr && record.board == BoardOnScreen();
  // The payer edits the payload in place, so this copy is the only way to tell afterwards whether
  // it paid a part.
  const engine::Json before = record.payload;
  bool done = false;
  try {
    done = payer->second(record, onItsBoard);
  } catch (const std::exception& error) {
    engine::Log::Error("The pending reward " + std::to_string(record.id) + " cannot be paid (" + error.what() +
                       "); it stays in the ledger");
    return false;
  }
  if (done) {
    Remove(record.id);
    return true;
  }
  // A payer that returns false may still have paid something. A box of three rewards, one of them
  // diamonds, comes back with two when paid on another board: the shorter payload is saved and
  // counts as paid. An unchanged payload means the record is only waiting.
  if (record.payload == before) return false;
  Replace(record);
  return true;
}

bool PendingRewardLedger::PayNow(std::int64_t id) {
  std::optional<PendingRewardRecord> record = Find(id);
  if (!record) return false;
  // The hold must outlive Pay, which both grants and saves the ledger; without it the save could
  // be flushed apart from the grant.
  SaveFlushHold hold;
  const bool paid = Pay(*record);
  return paid;
}

int PendingRewardLedger::PayLeftBehind() {
  int paid = 0;
  SaveFlushHold hold;
  // The loop walks the list as loaded once, so Pay can remove and replace stored records without
  // disturbing it.
  for (const engine::Json& entry : Load().entries) {
    const std::optional<std::int64_t> id = IdOf(entry);
    // These records still belong to a window of this run, and paying them here would grant them
    // ahead of it.
    if (id && writtenHere.count(*id) != 0) continue;
    std::optional<PendingRewardRecord> record = Readable(entry);
    if (!record) {
      engine::Log::Error("A saved pending reward cannot be read and stays in the ledger unpaid: " +
                         engine::JsonText::Write(entry));
      continue;
    }
    // A partly paid record counts as one, the same as a fully paid one.
    if (Pay(*record)) ++paid;
  }
  return paid;
}

std::vector<PendingRewardRecord> PendingRewardLedger::Records() const {
  std::vector<PendingRewardRecord> records;
  for (const engine::Json& entry : Load().entries) {
    if (std::optional<PendingRewardRecord> record = Readable(entry)) records.push_back(std::move(*record));
  }
  return records;
}
