#include "platform/store/StoreState.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/resource/DataFolder.h"
#include "engine/time/DeviceClock.h"

namespace platform {
namespace {

ProductType TypeNamed(const std::string& name) {
  if (name == "Consumable") return ProductType::Consumable;
  if (name == "NonConsumable") return ProductType::NonConsumable;
  if (name == "Subscription") return ProductType::Subscription;
  throw std::runtime_error("unknown product type \"" + name + "\"");
}

StoreState FromJson(const engine::Json& json) {
  StoreState state;
  state.nextOrderNumber = json.at("nextOrderNumber").get<std::uint64_t>();
  for (const auto& id : json.at("owned")) state.ownedNonConsumables.push_back(id.get<std::string>());
  for (const auto& s : json.at("subscriptions")) {
    state.subscriptions.push_back({s.at("productId").get<std::string>(), s.at("orderId").get<std::string>(),
                                   s.at("purchaseToken").get<std::string>(), s.at("purchaseTimeMs").get<std::int64_t>(),
                                   s.at("expiresMs").get<std::int64_t>(), s.at("autoRenewing").get<bool>()});
  }
  for (const auto& t : json.at("unfinished")) {
    state.unfinished.push_back({t.at("productId").get<std::string>(), TypeNamed(t.at("type").get<std::string>()),
                                t.at("orderId").get<std::string>(), t.at("purchaseToken").get<std::string>(),
                                t.at("purchaseTimeMs").get<std::int64_t>(), t.at("autoRenewing").get<bool>(),
                                t.at("deferredUntilMs").get<std::int64_t>()});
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
    const std::string aside =
        std::string(kFile) + ".corrupt-" + std::to_string(engine::DeviceClock::Current().UtcMillis() / 1000);
    engine::Log::Error(std::string("The store's state ") + kFile + " cannot be read (" + error.what() +
                       "); it is moved to " + aside + " and the store starts empty");
    const auto from = engine::DataFolder::PathOf(kFile);
    const auto to = engine::DataFolder::PathOf(aside);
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

StoreSubscription* StoreState::SubscriptionOf(const std::string& productId, std::int64_t nowMs) {
  auto found = std::find_if(subscriptions.begin(), subscriptions.end(),
                            [&](const StoreSubscription& s) { return s.productId == productId; });
  if (found == subscriptions.end()) return nullptr;
  if (found->autoRenewing && found->expiresMs <= nowMs) {
    const std::int64_t periods = (nowMs - found->expiresMs) / kSubscriptionPeriodMs + 1;
    found->expiresMs += periods * kSubscriptionPeriodMs;
  }
  return &*found;
}

bool StoreState::IsSubscribed(const std::string& productId, std::int64_t nowMs) {
  const StoreSubscription* subscription = SubscriptionOf(productId, nowMs);
  return subscription && subscription->expiresMs > nowMs;
}

StoreTransaction* StoreState::Unfinished(const std::string& orderId) {
  auto found = std::find_if(unfinished.begin(), unfinished.end(),
                            [&](const StoreTransaction& t) { return t.orderId == orderId; });
  return found == unfinished.end() ? nullptr : &*found;
}

void StoreState::Finish(const std::string& orderId) {
  std::erase_if(unfinished, [&](const StoreTransaction& t) { return t.orderId == orderId; });
}

}  // namespace platform
