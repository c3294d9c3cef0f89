/*
 * Holds the store's lasting state in memory and moves it to and from one JSON file. Load parses
 * the text and FromJson checks the fields; a failure in either moves the file aside and yields an
 * empty state. Save writes the same keys that FromJson reads, so the two must change together. The
 * lookups hand out pointers into the vectors, which adding or erasing elements can invalidate.
 * Renewing and finishing change only the memory, so the caller has to call Save to keep the
 * result.
 */
#include "platform/store/StoreState.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"
#include "engine/resource/DataFolder.h"
#include "engine/time/DeviceClock.h"

namespace platform {
namespace {

// The inverse of NameOf(ProductType). An unknown name throws instead of falling back to some type,
// and Load then treats the whole file as damaged.
ProductType TypeNamed(const std::string& name) {
  if (name == "Consumable") return ProductType::Consumable;
  if (name == "NonConsumable") return ProductType::NonConsumable;
  if (name == "Subscription") return ProductType::Subscription;
  throw std::runtime_error("unknown product type \"" + name + "\"");
}

// Times are device-clock milliseconds from 1970 up to the end of year 9999;
// anything else (a negative time, one that would overflow the renewal
// arithmetic) is damage.
constexpr std::int64_t kLatestTimeMs = 253402300799999LL;

// Both bounds are included. 0 has to pass because deferredUntilMs uses it for a paid transaction,
// while -1 or 253402300800000 throws.
std::int64_t TimeField(const engine::Json& object, std::string_view key) {
  const std::int64_t value = engine::JsonRead::Field<std::int64_t>(object, key);
  if (value < 0 || value > kLatestTimeMs) {
    throw engine::JsonError("\"" + std::string(key) + "\": " + std::to_string(value) + " is not a time");
  }
  return value;
}

std::string TextField(const engine::Json& object, std::string_view key) {
  return engine::JsonRead::Field<std::string>(object, key);
}

// at throws when the key is absent, so a file lacking one of its lists counts as damaged and is
// not read as having an empty one. The reference points into the given object, which must outlive
// its use.
const engine::Json& ListField(const engine::Json& object, std::string_view key) {
  const engine::Json& list = object.at(std::string(key));
  if (!list.is_array()) throw engine::JsonError("\"" + std::string(key) + "\": expected an array");
  return list;
}

StoreState FromJson(const engine::Json& json) {
  using engine::JsonRead;
  StoreState state;
  const std::int64_t nextOrder = JsonRead::Field<std::int64_t>(json, "nextOrderNumber");
  // The number is read as signed so that a negative one is refused here instead of becoming a huge
  // unsigned value in the cast below.
  if (nextOrder < 1) {
    throw engine::JsonError("\"nextOrderNumber\": " + std::to_string(nextOrder) + " is no order number");
  }
  state.nextOrderNumber = static_cast<std::uint64_t>(nextOrder);
  for (const auto& id : ListField(json, "owned")) state.ownedNonConsumables.push_back(JsonRead::As<std::string>(id));
  for (const auto& s : ListField(json, "subscriptions")) {
    // The values are matched to the members by position, so their order must follow the
    // declaration of StoreSubscription. Swapping two texts or two times would still compile.
    state.subscriptions.push_back({TextField(s, "productId"), TextField(s, "orderId"), TextField(s, "purchaseToken"),
                                   TimeField(s, "purchaseTimeMs"), TimeField(s, "expiresMs"),
                                   JsonRead::Field<bool>(s, "autoRenewing")});
  }
  for (const auto& t : ListField(json, "unfinished")) {
    state.unfinished.push_back({TextField(t, "productId"), TypeNamed(TextField(t, "type")), TextField(t, "orderId"),
                                TextField(t, "purchaseToken"), TimeField(t, "purchaseTimeMs"),
                                JsonRead::Field<bool>(t, "autoRenewing"), TimeField(t, "deferredUntilMs")});
  }
  return state;
}

}  // namespace

StoreState StoreState::Load() {
  const auto text = engine::DataFolder::Read(kFile);
  if (!text) return {};
  try {
    return FromJson(engine::JsonText::Parse(*text));
  } catch (const std::exception& error) {
    // The clock's milliseconds are cut to seconds for the suffix, so files set aside in different
    // seconds get different names.
    const std::string aside =
        std::string(kFile) + ".corrupt-" + std::to_string(engine::DeviceClock::Current().UtcMillis() / 1000);
    engine::Log::Error(std::string("The store's state ") + kFile + " cannot be read (" + error.what() +
                       "); it is moved to " + aside + " and the store starts empty");
    const auto from = engine::DataFolder::PathOf(kFile);
    const auto to = engine::DataFolder::PathOf(aside);
    // With an error_code the rename reports failure without throwing, so Load still returns an
    // empty state when the move does not succeed.
    std::error_code ec;
    if (from && to) std::filesystem::rename(*from, *to, ec);
    return {};
  }
}

bool StoreState::Save() const {
  engine::Json json = engine::Json::object();
  json["nextOrderNumber"] = nextOrderNumber;
  json["owned"] = ownedNonConsumables;
  json["subscriptions"] = engine::Json::array();
  for (const auto& s : subscriptions) {
    json["subscriptions"].push_back({{"productId", s.productId}, {"orderId", s.orderId},
                                     {"purchaseToken", s.purchaseToken}, {"purchaseTimeMs", s.purchaseTimeMs},
                                     {"expiresMs", s.expiresMs}, {"autoRenewing", s.autoRenewing}});
  }
  json["unfinished"] = engine::Json::array();
  for (const auto& t : unfinished) {
    json["unfinished"].push_back({{"productId", t.productId}, {"type", NameOf(t.type)}, {"orderId", t.orderId},
                                  {"purchaseToken", t.purchaseToken}, {"purchaseTimeMs", t.purchaseTimeMs},
                                  {"autoRenewing", t.autoRenewing}, {"deferredUntilMs", t.deferredUntilMs}});
  }
  if (engine::DataFolder::WriteAtomic(kFile, engine::JsonText::Write(json))) return true;
  engine::Log::Error(std::string("The store's state could not be written to ") + kFile);
  return false;
}

bool StoreState::Owns(const std::string& productId) const {
  return std::find(ownedNonConsumables.begin(), ownedNonConsumables.end(), productId) != ownedNonConsumables.end();
}

// A subscription that has ended and does not renew is still returned, so a non-null result does
// not mean that it is running. A renewal changes the stored end itself.
StoreSubscription* StoreState::SubscriptionOf(const std::string& productId, std::int64_t nowMs) {
  auto found = std::find_if(subscriptions.begin(), subscriptions.end(),
                            [&](const StoreSubscription& s) { return s.productId == productId; });
  if (found == subscriptions.end()) return nullptr;
  // Loaded times lie between 1970 and 9999, so neither the gap nor the
  // renewed end can overflow; a clock before the end renews nothing.
  if (found->autoRenewing && found->expiresMs <= nowMs && found->expiresMs >= 0) {
    // The + 1 puts the new end strictly after now. An end exactly at nowMs gives 0 + 1 = 1 period;
    // one that passed 10 days ago gives 1 + 1 = 2 periods, so 14 days are added and the end lies 4
    // days ahead.
    const std::int64_t periods = (nowMs - found->expiresMs) / kSubscriptionPeriodMs + 1;
    found->expiresMs += periods * kSubscriptionPeriodMs;
  }
  return &*found;
}

bool StoreState::IsSubscribed(const std::string& productId, std::int64_t nowMs) {
  const StoreSubscription* subscription = SubscriptionOf(productId, nowMs);
  // An end equal to nowMs counts as over, in line with the renewal above, which already takes
  // effect at equality.
  return subscription && subscription->expiresMs > nowMs;
}

StoreTransaction* StoreState::Unfinished(const std::string& orderId) {
  auto found = std::find_if(unfinished.begin(), unfinished.end(),
                            [&](const StoreTransaction& t) { return t.orderId == orderId; });
  return found == unfinished.end() ? nullptr : &*found;
}

// An unknown order id removes nothing. Pointers obtained from Unfinished may be invalid
// afterwards, so whatever is needed from the transaction must be read before this call.
void StoreState::Finish(const std::string& orderId) {
  std::erase_if(unfinished, [&](const StoreTransaction& t) { return t.orderId == orderId; });
}

}  // namespace platform
