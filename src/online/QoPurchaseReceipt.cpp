/*
 * Picks out of a store receipt the text and order number that a purchase record carries. Both
 * entry points first parse the receipt into an object; the subscription path then goes two levels
 * deeper, while the consumable path copies its payload as it stands. A broken level ends in
 * nullopt, but a broken single field only falls back to a default.
 */
#include "online/QoPurchaseReceipt.h"

#include "engine/json/JsonText.h"

namespace QoEventSystem {
namespace {

// A member that is an object, or a text holding one (store receipts nest
// JSON inside JSON texts).
std::optional<engine::Json> ObjectMember(const engine::Json& parent, const char* name) {
  const auto it = parent.find(name);
  if (it == parent.end()) return std::nullopt;
  if (it->is_object()) return *it;
  if (!it->is_string()) return std::nullopt;
  auto parsed = engine::JsonText::TryParse(it->get<std::string>());
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

std::optional<engine::Json> ReceiptObject(const std::string& text) {
  auto receipt = engine::JsonText::TryParse(text);
  if (!receipt || !receipt->is_object()) return std::nullopt;
  return receipt;
}

// A member that is absent or cannot be converted gives the fallback, so one odd field does not
// cost the whole receipt.
template <typename T>
T ValueOr(const engine::Json& data, const char* name, T fallback) {
  const auto it = data.find(name);
  if (it == data.end()) return fallback;
  try {
    return it->get<T>();
  } catch (const engine::Json::exception&) {
    return fallback;
  }
}

}  // namespace

std::optional<QoPurchaseReceipt::Fields> QoPurchaseReceipt::OfSubscription(const std::string& storeReceipt) {
  const auto receipt = ReceiptObject(storeReceipt);
  if (!receipt) return std::nullopt;
  const auto payload = ObjectMember(*receipt, "Payload");
  if (!payload) return std::nullopt;
  // Each level may be an object or a text holding one, so a "Payload" text whose "json" is again a
  // text is parsed twice more after the receipt itself.
  const auto purchase = ObjectMember(*payload, "json");
  if (!purchase) return std::nullopt;
  // The object is built anew, so all six keys are present even when the purchase lacks some, and
  // its other members are left out.
  engine::Json subData = engine::Json::object();
  subData["orderId"] = ValueOr<std::string>(*purchase, "orderId", "");
  subData["packageName"] = ValueOr<std::string>(*purchase, "packageName", "");
  subData["productId"] = ValueOr<std::string>(*purchase, "productId", "");
  subData["purchaseToken"] = ValueOr<std::string>(*purchase, "purchaseToken", "");
  subData["purchaseState"] = ValueOr<int>(*purchase, "purchaseState", 0);
  subData["autoRenewing"] = ValueOr<bool>(*purchase, "autoRenewing", false);
  // The order number stays empty here; the order id travels inside the receipt text.
  return Fields{engine::JsonText::Write(subData), ""};
}

std::optional<QoPurchaseReceipt::Fields> QoPurchaseReceipt::OfConsumable(const std::string& storeReceipt) {
  const auto receipt = ReceiptObject(storeReceipt);
  if (!receipt) return std::nullopt;
  const auto payload = receipt->find("Payload");
  const auto transaction = receipt->find("TransactionID");
  // The payload has to be a text, since it is passed on unparsed; a missing "TransactionID" only
  // leaves the order number empty.
  if (payload == receipt->end() || !payload->is_string()) return std::nullopt;
  return Fields{payload->get<std::string>(),
                transaction != receipt->end() && transaction->is_string() ? transaction->get<std::string>() : ""};
}

}  // namespace QoEventSystem
