/*
 * Keeps two remote answers, the subscription switch and the mails, as members of one JSON object
 * in a single saved text. Every write goes through Keep, which changes one member and stores the
 * whole object again; every read goes through Record, which yields nothing for empty or unreadable
 * text. Restore and Mails also catch a member of the wrong type, so it costs a warning and not the
 * start.
 */
#include "online/LastKnownRemoteState.h"

#include <exception>
#include <string>

#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"

namespace {

using OrvoNetwork::BonusFeed::BonusFeedItem;
using OrvoNetwork::BonusFeed::BonusFeedOutputModel;

constexpr const char* kSubOpen = "sub_open";
constexpr const char* kMails = "mails";

void Unreadable(const std::string& what) {
  engine::Log::Warning("The backend's answers kept from the last start do not read (" + what +
                       "); the HUD waits for the fresh ones");
}

// The kept record, or none when nothing is kept or it does not read.
std::optional<engine::Json> Record() {
  const std::string text = CommonDataManager::Instance().LastKnownRemoteState();
  // Empty text is the normal case of nothing kept, so it gives no warning, unlike text that does
  // not parse.
  if (text.empty()) return std::nullopt;
  std::optional<engine::Json> record = engine::JsonText::TryParse(text);
  if (!record || !record->is_object()) {
    Unreadable("not a JSON object");
    return std::nullopt;
  }
  return record;
}

void Keep(const char* member, engine::Json value) {
  // Starting from the kept record preserves the other member: keeping the switch leaves "mails"
  // untouched. An unreadable record is replaced by an object holding just the new member.
  engine::Json record = Record().value_or(engine::Json::object());
  record[member] = std::move(value);
  CommonDataManager::Instance().SetLastKnownRemoteState(engine::JsonText::Write(record));
}

}  // namespace

void LastKnownRemoteState::Restore() {
  const std::optional<engine::Json> record = Record();
  if (!record) return;
  try {
    // A record without this member, as when just mails were kept, leaves isSubOpen unchanged.
    if (const std::optional<bool> open = engine::JsonRead::Optional<bool>(*record, kSubOpen)) {
      GameStateManager::Instance().isSubOpen = *open;
    }
  } catch (const std::exception& error) {
    Unreadable(error.what());
  }
}

void LastKnownRemoteState::KeepSubOpen(bool open) { Keep(kSubOpen, open); }

std::optional<std::vector<BonusFeedItem>> LastKnownRemoteState::Mails() {
  const std::optional<engine::Json> record = Record();
  if (!record) return std::nullopt;
  try {
    const std::optional<engine::Json> mails = engine::JsonRead::Optional<engine::Json>(*record, kMails);
    if (!mails) return std::nullopt;
    // A kept feed without a list reads as an empty vector, which callers can tell from nullopt,
    // meaning no feed was kept.
    return BonusFeedOutputModel::FromJson(*mails).bonus_feeds.value_or(std::vector<BonusFeedItem>{});
  } catch (const std::exception& error) {
    Unreadable(error.what());
    return std::nullopt;
  }
}

void LastKnownRemoteState::KeepMails(const std::vector<BonusFeedItem>& mails) {
  // Written in the feed answer's own shape, because Mails reads it back with the same model's
  // FromJson.
  Keep(kMails, BonusFeedOutputModel{mails}.ToJson());
}
